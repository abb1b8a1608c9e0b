<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="applying_changes">
        <source>Applying changes...</source>
        <translation>正在套用變更...</translation>
    </message>
    <message id="applying_effect">
        <source>Applying effect...</source>
        <translation>正在套用效果...</translation>
    </message>
    <message id="changes_are_applied">
        <source>Changes are applied</source>
        <translation>已套用變更</translation>
    </message>
    <message id="email_and_password_is_incorrect">
        <source>E-mail or password is incorrect.</source>
        <translation>電子郵件或密碼不正確。</translation>
    </message>
    <message id="email_is_being_used">
        <source>This e-mail address is already in use.</source>
        <translation>此電子郵件地址已被使用。</translation>
    </message>
    <message id="enter_a_title">
        <source>Enter a title</source>
        <translation>輸入標題</translation>
    </message>
    <message id="enter_tags">
        <source>Enter tags</source>
        <translation>輸入標籤</translation>
    </message>
    <message id="error_try_again">
        <source>Something went wrong. Please try again.</source>
        <translation>發生錯誤，請再試一次。</translation>
    </message>
    <message id="invalid_email">
        <source>Please enter a valid e-mail address.</source>
        <translation>請輸入有效的電子郵件地址。</translation>
    </message>
    <message id="name_tag_should">
        <source>Please enter a title and tags of at least 3 characters.</source>
        <translation>請輸入標題，以及至少 3 個字元的標籤。</translation>
    </message>
    <message id="password_min_chars">
        <source>Password must be at least 6 characters.</source>
        <translation>密碼至少需要 6 個字元。</translation>
    </message>
    <message id="please_check_your_internet_connection">
        <source>Please check your internet connection.</source>
        <translation>請檢查您的網路連線。</translation>
    </message>
    <message id="please_wait">
        <source>Please wait...</source>
        <translation>請稍候...</translation>
    </message>
    <message id="preparing_image">
        <source>Preparing image...</source>
        <translation>正在準備影像...</translation>
    </message>
    <message id="preparing_thumbs">
        <source>Preparing thumbnails...</source>
        <translation>正在準備縮圖...</translation>
    </message>
    <message id="saving_image">
        <source>Saving image...</source>
        <translation>正在儲存影像...</translation>
    </message>
    <message id="succesfully_logged_out">
        <source>Successfully logged out</source>
        <translation>已成功登出</translation>
    </message>
    <message id="username_is_being_used">
        <source>This user name is already taken.</source>
        <translation>此使用者名稱已被使用。</translation>
    </message>
    <message id="username_min_chars">
        <source>User name must be at least 5 characters.</source>
        <translation>使用者名稱至少需要 5 個字元。</translation>
    </message>
    <message id="mode_edit">
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message id="mode_effect">
        <source>Effect</source>
        <translation>效果</translation>
    </message>
    <message id="mode_frame">
        <source>Frame</source>
        <translation>相框</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="new_photo">
        <source>New Photo</source>
        <translation>新相片</translation>
    </message>
    <message id="photo_library">
        <source>Photo Library</source>
        <translation>照片圖庫</translation>
    </message>
    <message id="camera">
        <source>Camera</source>
        <translation>相機</translation>
    </message>
    <message id="facebook_albums">
        <source>Facebook Albums</source>
        <translation>Facebook 相簿</translation>
    </message>
    <message id="apply">
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>記錄</translation>
    </message>
    <message id="history_original">
        <source>Original Photo</source>
        <translation>原始相片</translation>
    </message>
    <message id="history_upload">
        <source>Imported Photo</source>
        <translation>匯入的相片</translation>
    </message>
    <message id="history_edit">
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message id="history_effect">
        <source>Effect</source>
        <translation>效果</translation>
    </message>
    <message id="history_frame">
        <source>Frame</source>
        <translation>相框</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message id="save_to_device">
        <source>Save to Device</source>
        <translation>儲存到裝置</translation>
    </message>
    <message id="save_to_zandrel">
        <source>Post to Zandrel</source>
        <translation>發佈到 Zandrel</translation>
    </message>
    <message id="share_on_facebook">
        <source>Share on Facebook</source>
        <translation>分享到 Facebook</translation>
    </message>
    <message id="slider_amount">
        <source>Amount</source>
        <translation>強度</translation>
    </message>
    <message id="slider_position">
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message id="flip_vertical">
        <source>Flip Vertical</source>
        <translation>垂直翻轉</translation>
    </message>
    <message id="flip_horizontal">
        <source>Flip Horizontal</source>
        <translation>水平翻轉</translation>
    </message>
    <message id="crop_free">
        <source>Free</source>
        <translation>自由</translation>
    </message>
    <message id="crop_square">
        <source>Square</source>
        <translation>正方形</translation>
    </message>
    <message id="crop_golden">
        <source>Golden Ratio</source>
        <translation>黃金比例</translation>
    </message>
    <message id="tool_rotate">
        <source>Rotate</source>
        <translation>旋轉</translation>
    </message>
    <message id="tool_straighten">
        <source>Straighten</source>
        <translation>拉直</translation>
    </message>
    <message id="tool_crop">
        <source>Crop</source>
        <translation>裁切</translation>
    </message>
    <message id="tool_beautify">
        <source>Beautify</source>
        <translation>美化</translation>
    </message>
    <message id="tool_brightness">
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message id="tool_contrast">
        <source>Contrast</source>
        <translation>對比</translation>
    </message>
    <message id="tool_fill_light">
        <source>Fill Light</source>
        <translation>補光</translation>
    </message>
    <message id="tool_exposure">
        <source>Exposure</source>
        <translation>曝光</translation>
    </message>
    <message id="tool_hue">
        <source>Hue</source>
        <translation>色相</translation>
    </message>
    <message id="tool_saturation">
        <source>Saturation</source>
        <translation>飽和度</translation>
    </message>
    <message id="tool_temperature">
        <source>Temperature</source>
        <translation>色溫</translation>
    </message>
    <message id="tool_sharpen">
        <source>Sharpen</source>
        <translation>銳利化</translation>
    </message>
    <message id="tool_smart_sharpen">
        <source>Smart Sharpen</source>
        <translation>智慧銳利化</translation>
    </message>
    <message id="tool_blur">
        <source>Blur</source>
        <translation>模糊</translation>
    </message>
    <message id="tool_color">
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message id="tool_matte">
        <source>Matte</source>
        <translation>霧面</translation>
    </message>
    <message id="tool_vignette">
        <source>Vignette</source>
        <translation>暈影</translation>
    </message>
    <message id="heading_account">
        <source>Accounts</source>
        <translation>帳號</translation>
    </message>
    <message id="heading_language">
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message id="heading_resolution">
        <source>Photo Size</source>
        <translation>相片大小</translation>
    </message>
    <message id="heading_rating">
        <source>Help &amp; Rating</source>
        <translation>說明與評分</translation>
    </message>
    <message id="zandrel_sign_in">
        <source>Sign in to Zandrel</source>
        <translation>登入 Zandrel</translation>
    </message>
    <message id="zandrel_sign_out">
        <source>Log out of Zandrel</source>
        <translation>登出 Zandrel</translation>
    </message>
    <message id="facebook_sign_in">
        <source>Connect to Facebook</source>
        <translation>連結 Facebook</translation>
    </message>
    <message id="facebook_sign_out">
        <source>Log out of Facebook</source>
        <translation>登出 Facebook</translation>
    </message>
    <message id="help">
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message id="rate_app">
        <source>Rate This App</source>
        <translation>為此 App 評分</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message id="logout_question">
        <source>Do you really want to log out?</source>
        <translation>確定要登出嗎？</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="help_got_it">
        <source>Got it</source>
        <translation>我知道了</translation>
    </message>
    <message id="rate_title">
        <source>Enjoying Zandrel Pad?</source>
        <translation>喜歡 Zandrel Pad 嗎？</translation>
    </message>
    <message id="rate_message">
        <source>If you like the app, please take a moment to rate it. Thank you for your support!</source>
        <translation>如果您喜歡這個 App，請花一點時間為它評分。感謝您的支持！</translation>
    </message>
    <message id="rate_now">
        <source>Rate Now</source>
        <translation>立即評分</translation>
    </message>
    <message id="rate_later">
        <source>Remind Me Later</source>
        <translation>稍後提醒我</translation>
    </message>
    <message id="rate_no_thanks">
        <source>No, Thanks</source>
        <translation>不了，謝謝</translation>
    </message>
    <message id="save_panel_title">
        <source>Post to Zandrel Gallery</source>
        <translation>發佈到 Zandrel 藝廊</translation>
    </message>
    <message id="explore_option">
        <source>Show in Explore</source>
        <translation>在「探索」中顯示</translation>
    </message>
    <message id="post">
        <source>Post</source>
        <translation>發佈</translation>
    </message>
    <message id="posting_photo">
        <source>Posting your photo...</source>
        <translation>正在發佈您的相片...</translation>
    </message>
    <message id="post_success">
        <source>Your photo is posted to your gallery.</source>
        <translation>您的相片已發佈到藝廊。</translation>
    </message>
    <message id="post_error">
        <source>Your photo could not be posted. Please try again later.</source>
        <translation>無法發佈您的相片，請稍後再試。</translation>
    </message>
    <message id="email">
        <source>E-mail</source>
        <translation>電子郵件</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message id="sign_in">
        <source>Sign In</source>
        <translation>登入</translation>
    </message>
    <message id="create_account">
        <source>Create Account</source>
        <translation>建立帳號</translation>
    </message>
    <message id="user_name">
        <source>User name</source>
        <translation>使用者名稱</translation>
    </message>
    <message id="register">
        <source>Register</source>
        <translation>註冊</translation>
    </message>
    <message id="back_to_sign_in">
        <source>Back to Sign In</source>
        <translation>返回登入</translation>
    </message>
    <message id="sign_in_with_facebook">
        <source>Sign in with Facebook</source>
        <translation>使用 Facebook 登入</translation>
    </message>
    <message id="choose_user_name">
        <source>Choose your user name</source>
        <translation>選擇您的使用者名稱</translation>
    </message>
    <message id="or">
        <source>or</source>
        <translation>或</translation>
    </message>
    <message id="facebook_connecting">
        <source>Connecting to Facebook...</source>
        <translation>正在連線到 Facebook...</translation>
    </message>
    <message id="facebook_photos">
        <source>Facebook Photos</source>
        <translation>Facebook 相片</translation>
    </message>
    <message id="choose_album">
        <source>Choose Album</source>
        <translation>選擇相簿</translation>
    </message>
    <message id="no_photos_in_album">
        <source>There are no photos in this album.</source>
        <translation>此相簿中沒有相片。</translation>
    </message>
</context>
</TS>
