<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="applying_changes">
        <source>Applying changes...</source>
        <translation>변경 사항 적용 중...</translation>
    </message>
    <message id="applying_effect">
        <source>Applying effect...</source>
        <translation>효과 적용 중...</translation>
    </message>
    <message id="changes_are_applied">
        <source>Changes are applied</source>
        <translation>변경 사항이 적용되었습니다</translation>
    </message>
    <message id="email_and_password_is_incorrect">
        <source>E-mail or password is incorrect.</source>
        <translation>이메일 또는 비밀번호가 올바르지 않습니다.</translation>
    </message>
    <message id="email_is_being_used">
        <source>This e-mail address is already in use.</source>
        <translation>이미 사용 중인 이메일 주소입니다.</translation>
    </message>
    <message id="enter_a_title">
        <source>Enter a title</source>
        <translation>제목 입력</translation>
    </message>
    <message id="enter_tags">
        <source>Enter tags</source>
        <translation>태그 입력</translation>
    </message>
    <message id="error_try_again">
        <source>Something went wrong. Please try again.</source>
        <translation>오류가 발생했습니다. 다시 시도해 주세요.</translation>
    </message>
    <message id="invalid_email">
        <source>Please enter a valid e-mail address.</source>
        <translation>올바른 이메일 주소를 입력해 주세요.</translation>
    </message>
    <message id="name_tag_should">
        <source>Please enter a title and tags of at least 3 characters.</source>
        <translation>제목과 3자 이상의 태그를 입력해 주세요.</translation>
    </message>
    <message id="password_min_chars">
        <source>Password must be at least 6 characters.</source>
        <translation>비밀번호는 6자 이상이어야 합니다.</translation>
    </message>
    <message id="please_check_your_internet_connection">
        <source>Please check your internet connection.</source>
        <translation>인터넷 연결을 확인해 주세요.</translation>
    </message>
    <message id="please_wait">
        <source>Please wait...</source>
        <translation>잠시 기다려 주세요...</translation>
    </message>
    <message id="preparing_image">
        <source>Preparing image...</source>
        <translation>이미지 준비 중...</translation>
    </message>
    <message id="preparing_thumbs">
        <source>Preparing thumbnails...</source>
        <translation>썸네일 준비 중...</translation>
    </message>
    <message id="saving_image">
        <source>Saving image...</source>
        <translation>이미지 저장 중...</translation>
    </message>
    <message id="succesfully_logged_out">
        <source>Successfully logged out</source>
        <translation>로그아웃되었습니다</translation>
    </message>
    <message id="username_is_being_used">
        <source>This user name is already taken.</source>
        <translation>이미 사용 중인 사용자 이름입니다.</translation>
    </message>
    <message id="username_min_chars">
        <source>User name must be at least 5 characters.</source>
        <translation>사용자 이름은 5자 이상이어야 합니다.</translation>
    </message>
    <message id="mode_edit">
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message id="mode_effect">
        <source>Effect</source>
        <translation>효과</translation>
    </message>
    <message id="mode_frame">
        <source>Frame</source>
        <translation>프레임</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message id="new_photo">
        <source>New Photo</source>
        <translation>새 사진</translation>
    </message>
    <message id="photo_library">
        <source>Photo Library</source>
        <translation>사진 보관함</translation>
    </message>
    <message id="camera">
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
    <message id="facebook_albums">
        <source>Facebook Albums</source>
        <translation>Facebook 앨범</translation>
    </message>
    <message id="apply">
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>기록</translation>
    </message>
    <message id="history_original">
        <source>Original Photo</source>
        <translation>원본 사진</translation>
    </message>
    <message id="history_upload">
        <source>Imported Photo</source>
        <translation>가져온 사진</translation>
    </message>
    <message id="history_edit">
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message id="history_effect">
        <source>Effect</source>
        <translation>효과</translation>
    </message>
    <message id="history_frame">
        <source>Frame</source>
        <translation>프레임</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message id="save_to_device">
        <source>Save to Device</source>
        <translation>기기에 저장</translation>
    </message>
    <message id="save_to_zandrel">
        <source>Post to Zandrel</source>
        <translation>Zandrel에 게시</translation>
    </message>
    <message id="share_on_facebook">
        <source>Share on Facebook</source>
        <translation>Facebook에 공유</translation>
    </message>
    <message id="slider_amount">
        <source>Amount</source>
        <translation>강도</translation>
    </message>
    <message id="slider_position">
        <source>Position</source>
        <translation>위치</translation>
    </message>
    <message id="flip_vertical">
        <source>Flip Vertical</source>
        <translation>상하 반전</translation>
    </message>
    <message id="flip_horizontal">
        <source>Flip Horizontal</source>
        <translation>좌우 반전</translation>
    </message>
    <message id="crop_free">
        <source>Free</source>
        <translation>자유</translation>
    </message>
    <message id="crop_square">
        <source>Square</source>
        <translation>정사각형</translation>
    </message>
    <message id="crop_golden">
        <source>Golden Ratio</source>
        <translation>황금비</translation>
    </message>
    <message id="tool_rotate">
        <source>Rotate</source>
        <translation>회전</translation>
    </message>
    <message id="tool_straighten">
        <source>Straighten</source>
        <translation>수평 맞추기</translation>
    </message>
    <message id="tool_crop">
        <source>Crop</source>
        <translation>자르기</translation>
    </message>
    <message id="tool_beautify">
        <source>Beautify</source>
        <translation>보정</translation>
    </message>
    <message id="tool_brightness">
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message id="tool_contrast">
        <source>Contrast</source>
        <translation>대비</translation>
    </message>
    <message id="tool_fill_light">
        <source>Fill Light</source>
        <translation>보조광</translation>
    </message>
    <message id="tool_exposure">
        <source>Exposure</source>
        <translation>노출</translation>
    </message>
    <message id="tool_hue">
        <source>Hue</source>
        <translation>색조</translation>
    </message>
    <message id="tool_saturation">
        <source>Saturation</source>
        <translation>채도</translation>
    </message>
    <message id="tool_temperature">
        <source>Temperature</source>
        <translation>색온도</translation>
    </message>
    <message id="tool_sharpen">
        <source>Sharpen</source>
        <translation>선명하게</translation>
    </message>
    <message id="tool_smart_sharpen">
        <source>Smart Sharpen</source>
        <translation>스마트 선명하게</translation>
    </message>
    <message id="tool_blur">
        <source>Blur</source>
        <translation>흐림</translation>
    </message>
    <message id="tool_color">
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message id="tool_matte">
        <source>Matte</source>
        <translation>매트</translation>
    </message>
    <message id="tool_vignette">
        <source>Vignette</source>
        <translation>비네트</translation>
    </message>
    <message id="heading_account">
        <source>Accounts</source>
        <translation>계정</translation>
    </message>
    <message id="heading_language">
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message id="heading_resolution">
        <source>Photo Size</source>
        <translation>사진 크기</translation>
    </message>
    <message id="heading_rating">
        <source>Help &amp; Rating</source>
        <translation>도움말 및 평가</translation>
    </message>
    <message id="zandrel_sign_in">
        <source>Sign in to Zandrel</source>
        <translation>Zandrel 로그인</translation>
    </message>
    <message id="zandrel_sign_out">
        <source>Log out of Zandrel</source>
        <translation>Zandrel 로그아웃</translation>
    </message>
    <message id="facebook_sign_in">
        <source>Connect to Facebook</source>
        <translation>Facebook 연결</translation>
    </message>
    <message id="facebook_sign_out">
        <source>Log out of Facebook</source>
        <translation>Facebook 로그아웃</translation>
    </message>
    <message id="help">
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message id="rate_app">
        <source>Rate This App</source>
        <translation>앱 평가하기</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message id="logout_question">
        <source>Do you really want to log out?</source>
        <translation>정말 로그아웃하시겠습니까?</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="help_got_it">
        <source>Got it</source>
        <translation>알겠습니다</translation>
    </message>
    <message id="rate_title">
        <source>Enjoying Zandrel Pad?</source>
        <translation>Zandrel Pad가 마음에 드시나요?</translation>
    </message>
    <message id="rate_message">
        <source>If you like the app, please take a moment to rate it. Thank you for your support!</source>
        <translation>앱이 마음에 드신다면 잠시 시간을 내어 평가해 주세요. 응원해 주셔서 감사합니다!</translation>
    </message>
    <message id="rate_now">
        <source>Rate Now</source>
        <translation>지금 평가하기</translation>
    </message>
    <message id="rate_later">
        <source>Remind Me Later</source>
        <translation>나중에 알림</translation>
    </message>
    <message id="rate_no_thanks">
        <source>No, Thanks</source>
        <translation>괜찮습니다</translation>
    </message>
    <message id="save_panel_title">
        <source>Post to Zandrel Gallery</source>
        <translation>Zandrel 갤러리에 게시</translation>
    </message>
    <message id="explore_option">
        <source>Show in Explore</source>
        <translation>탐색에 표시</translation>
    </message>
    <message id="post">
        <source>Post</source>
        <translation>게시</translation>
    </message>
    <message id="posting_photo">
        <source>Posting your photo...</source>
        <translation>사진 게시 중...</translation>
    </message>
    <message id="post_success">
        <source>Your photo is posted to your gallery.</source>
        <translation>사진이 갤러리에 게시되었습니다.</translation>
    </message>
    <message id="post_error">
        <source>Your photo could not be posted. Please try again later.</source>
        <translation>사진을 게시하지 못했습니다. 나중에 다시 시도해 주세요.</translation>
    </message>
    <message id="email">
        <source>E-mail</source>
        <translation>이메일</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message id="sign_in">
        <source>Sign In</source>
        <translation>로그인</translation>
    </message>
    <message id="create_account">
        <source>Create Account</source>
        <translation>계정 만들기</translation>
    </message>
    <message id="user_name">
        <source>User name</source>
        <translation>사용자 이름</translation>
    </message>
    <message id="register">
        <source>Register</source>
        <translation>가입하기</translation>
    </message>
    <message id="back_to_sign_in">
        <source>Back to Sign In</source>
        <translation>로그인으로 돌아가기</translation>
    </message>
    <message id="sign_in_with_facebook">
        <source>Sign in with Facebook</source>
        <translation>Facebook으로 로그인</translation>
    </message>
    <message id="choose_user_name">
        <source>Choose your user name</source>
        <translation>사용자 이름을 선택하세요</translation>
    </message>
    <message id="or">
        <source>or</source>
        <translation>또는</translation>
    </message>
    <message id="facebook_connecting">
        <source>Connecting to Facebook...</source>
        <translation>Facebook에 연결 중...</translation>
    </message>
    <message id="facebook_photos">
        <source>Facebook Photos</source>
        <translation>Facebook 사진</translation>
    </message>
    <message id="choose_album">
        <source>Choose Album</source>
        <translation>앨범 선택</translation>
    </message>
    <message id="no_photos_in_album">
        <source>There are no photos in this album.</source>
        <translation>이 앨범에 사진이 없습니다.</translation>
    </message>
</context>
</TS>
