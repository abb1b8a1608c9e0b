<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="applying_changes">
        <source>Applying changes...</source>
        <translation>変更を適用しています...</translation>
    </message>
    <message id="applying_effect">
        <source>Applying effect...</source>
        <translation>エフェクトを適用しています...</translation>
    </message>
    <message id="changes_are_applied">
        <source>Changes are applied</source>
        <translation>変更を適用しました</translation>
    </message>
    <message id="email_and_password_is_incorrect">
        <source>E-mail or password is incorrect.</source>
        <translation>メールアドレスまたはパスワードが正しくありません。</translation>
    </message>
    <message id="email_is_being_used">
        <source>This e-mail address is already in use.</source>
        <translation>このメールアドレスはすでに使用されています。</translation>
    </message>
    <message id="enter_a_title">
        <source>Enter a title</source>
        <translation>タイトルを入力</translation>
    </message>
    <message id="enter_tags">
        <source>Enter tags</source>
        <translation>タグを入力</translation>
    </message>
    <message id="error_try_again">
        <source>Something went wrong. Please try again.</source>
        <translation>エラーが発生しました。もう一度お試しください。</translation>
    </message>
    <message id="invalid_email">
        <source>Please enter a valid e-mail address.</source>
        <translation>有効なメールアドレスを入力してください。</translation>
    </message>
    <message id="name_tag_should">
        <source>Please enter a title and tags of at least 3 characters.</source>
        <translation>タイトルと、3文字以上のタグを入力してください。</translation>
    </message>
    <message id="password_min_chars">
        <source>Password must be at least 6 characters.</source>
        <translation>パスワードは6文字以上にしてください。</translation>
    </message>
    <message id="please_check_your_internet_connection">
        <source>Please check your internet connection.</source>
        <translation>インターネット接続を確認してください。</translation>
    </message>
    <message id="please_wait">
        <source>Please wait...</source>
        <translation>お待ちください...</translation>
    </message>
    <message id="preparing_image">
        <source>Preparing image...</source>
        <translation>画像を準備しています...</translation>
    </message>
    <message id="preparing_thumbs">
        <source>Preparing thumbnails...</source>
        <translation>サムネイルを準備しています...</translation>
    </message>
    <message id="saving_image">
        <source>Saving image...</source>
        <translation>画像を保存しています...</translation>
    </message>
    <message id="succesfully_logged_out">
        <source>Successfully logged out</source>
        <translation>ログアウトしました</translation>
    </message>
    <message id="username_is_being_used">
        <source>This user name is already taken.</source>
        <translation>このユーザー名はすでに使われています。</translation>
    </message>
    <message id="username_min_chars">
        <source>User name must be at least 5 characters.</source>
        <translation>ユーザー名は5文字以上にしてください。</translation>
    </message>
    <message id="mode_edit">
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message id="mode_effect">
        <source>Effect</source>
        <translation>エフェクト</translation>
    </message>
    <message id="mode_frame">
        <source>Frame</source>
        <translation>フレーム</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="new_photo">
        <source>New Photo</source>
        <translation>新しい写真</translation>
    </message>
    <message id="photo_library">
        <source>Photo Library</source>
        <translation>フォトライブラリ</translation>
    </message>
    <message id="camera">
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message id="facebook_albums">
        <source>Facebook Albums</source>
        <translation>Facebook アルバム</translation>
    </message>
    <message id="apply">
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message id="history_original">
        <source>Original Photo</source>
        <translation>元の写真</translation>
    </message>
    <message id="history_upload">
        <source>Imported Photo</source>
        <translation>読み込んだ写真</translation>
    </message>
    <message id="history_edit">
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message id="history_effect">
        <source>Effect</source>
        <translation>エフェクト</translation>
    </message>
    <message id="history_frame">
        <source>Frame</source>
        <translation>フレーム</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>書き出し</translation>
    </message>
    <message id="save_to_device">
        <source>Save to Device</source>
        <translation>デバイスに保存</translation>
    </message>
    <message id="save_to_zandrel">
        <source>Post to Zandrel</source>
        <translation>Zandrel に投稿</translation>
    </message>
    <message id="share_on_facebook">
        <source>Share on Facebook</source>
        <translation>Facebook でシェア</translation>
    </message>
    <message id="slider_amount">
        <source>Amount</source>
        <translation>適用量</translation>
    </message>
    <message id="slider_position">
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message id="flip_vertical">
        <source>Flip Vertical</source>
        <translation>上下反転</translation>
    </message>
    <message id="flip_horizontal">
        <source>Flip Horizontal</source>
        <translation>左右反転</translation>
    </message>
    <message id="crop_free">
        <source>Free</source>
        <translation>フリー</translation>
    </message>
    <message id="crop_square">
        <source>Square</source>
        <translation>正方形</translation>
    </message>
    <message id="crop_golden">
        <source>Golden Ratio</source>
        <translation>黄金比</translation>
    </message>
    <message id="tool_rotate">
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message id="tool_straighten">
        <source>Straighten</source>
        <translation>傾き補正</translation>
    </message>
    <message id="tool_crop">
        <source>Crop</source>
        <translation>切り抜き</translation>
    </message>
    <message id="tool_beautify">
        <source>Beautify</source>
        <translation>自動補正</translation>
    </message>
    <message id="tool_brightness">
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message id="tool_contrast">
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message id="tool_fill_light">
        <source>Fill Light</source>
        <translation>フィルライト</translation>
    </message>
    <message id="tool_exposure">
        <source>Exposure</source>
        <translation>露出</translation>
    </message>
    <message id="tool_hue">
        <source>Hue</source>
        <translation>色相</translation>
    </message>
    <message id="tool_saturation">
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message id="tool_temperature">
        <source>Temperature</source>
        <translation>色温度</translation>
    </message>
    <message id="tool_sharpen">
        <source>Sharpen</source>
        <translation>シャープ</translation>
    </message>
    <message id="tool_smart_sharpen">
        <source>Smart Sharpen</source>
        <translation>スマートシャープ</translation>
    </message>
    <message id="tool_blur">
        <source>Blur</source>
        <translation>ぼかし</translation>
    </message>
    <message id="tool_color">
        <source>Color</source>
        <translation>カラー</translation>
    </message>
    <message id="tool_matte">
        <source>Matte</source>
        <translation>マット</translation>
    </message>
    <message id="tool_vignette">
        <source>Vignette</source>
        <translation>周辺減光</translation>
    </message>
    <message id="heading_account">
        <source>Accounts</source>
        <translation>アカウント</translation>
    </message>
    <message id="heading_language">
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message id="heading_resolution">
        <source>Photo Size</source>
        <translation>写真のサイズ</translation>
    </message>
    <message id="heading_rating">
        <source>Help &amp; Rating</source>
        <translation>ヘルプと評価</translation>
    </message>
    <message id="zandrel_sign_in">
        <source>Sign in to Zandrel</source>
        <translation>Zandrel にログイン</translation>
    </message>
    <message id="zandrel_sign_out">
        <source>Log out of Zandrel</source>
        <translation>Zandrel からログアウト</translation>
    </message>
    <message id="facebook_sign_in">
        <source>Connect to Facebook</source>
        <translation>Facebook に接続</translation>
    </message>
    <message id="facebook_sign_out">
        <source>Log out of Facebook</source>
        <translation>Facebook からログアウト</translation>
    </message>
    <message id="help">
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message id="rate_app">
        <source>Rate This App</source>
        <translation>このアプリを評価</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message id="logout_question">
        <source>Do you really want to log out?</source>
        <translation>ログアウトしてもよろしいですか？</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message id="help_got_it">
        <source>Got it</source>
        <translation>わかりました</translation>
    </message>
    <message id="rate_title">
        <source>Enjoying Zandrel Pad?</source>
        <translation>Zandrel Pad を気に入っていただけましたか？</translation>
    </message>
    <message id="rate_message">
        <source>If you like the app, please take a moment to rate it. Thank you for your support!</source>
        <translation>アプリを気に入っていただけたら、ぜひ評価をお願いします。ご協力ありがとうございます！</translation>
    </message>
    <message id="rate_now">
        <source>Rate Now</source>
        <translation>今すぐ評価</translation>
    </message>
    <message id="rate_later">
        <source>Remind Me Later</source>
        <translation>後で通知</translation>
    </message>
    <message id="rate_no_thanks">
        <source>No, Thanks</source>
        <translation>いいえ、結構です</translation>
    </message>
    <message id="save_panel_title">
        <source>Post to Zandrel Gallery</source>
        <translation>Zandrel ギャラリーに投稿</translation>
    </message>
    <message id="explore_option">
        <source>Show in Explore</source>
        <translation>「見つける」に表示</translation>
    </message>
    <message id="post">
        <source>Post</source>
        <translation>投稿</translation>
    </message>
    <message id="posting_photo">
        <source>Posting your photo...</source>
        <translation>写真を投稿しています...</translation>
    </message>
    <message id="post_success">
        <source>Your photo is posted to your gallery.</source>
        <translation>写真をギャラリーに投稿しました。</translation>
    </message>
    <message id="post_error">
        <source>Your photo could not be posted. Please try again later.</source>
        <translation>写真を投稿できませんでした。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message id="email">
        <source>E-mail</source>
        <translation>メールアドレス</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message id="sign_in">
        <source>Sign In</source>
        <translation>ログイン</translation>
    </message>
    <message id="create_account">
        <source>Create Account</source>
        <translation>アカウントを作成</translation>
    </message>
    <message id="user_name">
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message id="register">
        <source>Register</source>
        <translation>登録</translation>
    </message>
    <message id="back_to_sign_in">
        <source>Back to Sign In</source>
        <translation>ログインに戻る</translation>
    </message>
    <message id="sign_in_with_facebook">
        <source>Sign in with Facebook</source>
        <translation>Facebook でログイン</translation>
    </message>
    <message id="choose_user_name">
        <source>Choose your user name</source>
        <translation>ユーザー名を選択</translation>
    </message>
    <message id="or">
        <source>or</source>
        <translation>または</translation>
    </message>
    <message id="facebook_connecting">
        <source>Connecting to Facebook...</source>
        <translation>Facebook に接続しています...</translation>
    </message>
    <message id="facebook_photos">
        <source>Facebook Photos</source>
        <translation>Facebook の写真</translation>
    </message>
    <message id="choose_album">
        <source>Choose Album</source>
        <translation>アルバムを選択</translation>
    </message>
    <message id="no_photos_in_album">
        <source>There are no photos in this album.</source>
        <translation>このアルバムには写真がありません。</translation>
    </message>
</context>
</TS>
