<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="applying_changes">
        <source>Applying changes...</source>
        <translation>Applying changes...</translation>
    </message>
    <message id="applying_effect">
        <source>Applying effect...</source>
        <translation>Applying effect...</translation>
    </message>
    <message id="changes_are_applied">
        <source>Changes are applied</source>
        <translation>Changes are applied</translation>
    </message>
    <message id="email_and_password_is_incorrect">
        <source>E-mail or password is incorrect.</source>
        <translation>E-mail or password is incorrect.</translation>
    </message>
    <message id="email_is_being_used">
        <source>This e-mail address is already in use.</source>
        <translation>This e-mail address is already in use.</translation>
    </message>
    <message id="enter_a_title">
        <source>Enter a title</source>
        <translation>Enter a title</translation>
    </message>
    <message id="enter_tags">
        <source>Enter tags</source>
        <translation>Enter tags</translation>
    </message>
    <message id="error_try_again">
        <source>Something went wrong. Please try again.</source>
        <translation>Something went wrong. Please try again.</translation>
    </message>
    <message id="invalid_email">
        <source>Please enter a valid e-mail address.</source>
        <translation>Please enter a valid e-mail address.</translation>
    </message>
    <message id="name_tag_should">
        <source>Please enter a title and tags of at least 3 characters.</source>
        <translation>Please enter a title and tags of at least 3 characters.</translation>
    </message>
    <message id="password_min_chars">
        <source>Password must be at least 6 characters.</source>
        <translation>Password must be at least 6 characters.</translation>
    </message>
    <message id="please_check_your_internet_connection">
        <source>Please check your internet connection.</source>
        <translation>Please check your internet connection.</translation>
    </message>
    <message id="please_wait">
        <source>Please wait...</source>
        <translation>Please wait...</translation>
    </message>
    <message id="preparing_image">
        <source>Preparing image...</source>
        <translation>Preparing image...</translation>
    </message>
    <message id="preparing_thumbs">
        <source>Preparing thumbnails...</source>
        <translation>Preparing thumbnails...</translation>
    </message>
    <message id="saving_image">
        <source>Saving image...</source>
        <translation>Saving image...</translation>
    </message>
    <message id="succesfully_logged_out">
        <source>Successfully logged out</source>
        <translation>Successfully logged out</translation>
    </message>
    <message id="username_is_being_used">
        <source>This user name is already taken.</source>
        <translation>This user name is already taken.</translation>
    </message>
    <message id="username_min_chars">
        <source>User name must be at least 5 characters.</source>
        <translation>User name must be at least 5 characters.</translation>
    </message>
    <message id="mode_edit">
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message id="mode_effect">
        <source>Effect</source>
        <translation>Effect</translation>
    </message>
    <message id="mode_frame">
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="new_photo">
        <source>New Photo</source>
        <translation>New Photo</translation>
    </message>
    <message id="photo_library">
        <source>Photo Library</source>
        <translation>Photo Library</translation>
    </message>
    <message id="camera">
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message id="facebook_albums">
        <source>Facebook Albums</source>
        <translation>Facebook Albums</translation>
    </message>
    <message id="apply">
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>History</translation>
    </message>
    <message id="history_original">
        <source>Original Photo</source>
        <translation>Original Photo</translation>
    </message>
    <message id="history_upload">
        <source>Imported Photo</source>
        <translation>Imported Photo</translation>
    </message>
    <message id="history_edit">
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message id="history_effect">
        <source>Effect</source>
        <translation>Effect</translation>
    </message>
    <message id="history_frame">
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message id="save_to_device">
        <source>Save to Device</source>
        <translation>Save to Device</translation>
    </message>
    <message id="save_to_zandrel">
        <source>Post to Zandrel</source>
        <translation>Post to Zandrel</translation>
    </message>
    <message id="share_on_facebook">
        <source>Share on Facebook</source>
        <translation>Share on Facebook</translation>
    </message>
    <message id="slider_amount">
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message id="slider_position">
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message id="flip_vertical">
        <source>Flip Vertical</source>
        <translation>Flip Vertical</translation>
    </message>
    <message id="flip_horizontal">
        <source>Flip Horizontal</source>
        <translation>Flip Horizontal</translation>
    </message>
    <message id="crop_free">
        <source>Free</source>
        <translation>Free</translation>
    </message>
    <message id="crop_square">
        <source>Square</source>
        <translation>Square</translation>
    </message>
    <message id="crop_golden">
        <source>Golden Ratio</source>
        <translation>Golden Ratio</translation>
    </message>
    <message id="tool_rotate">
        <source>Rotate</source>
        <translation>Rotate</translation>
    </message>
    <message id="tool_straighten">
        <source>Straighten</source>
        <translation>Straighten</translation>
    </message>
    <message id="tool_crop">
        <source>Crop</source>
        <translation>Crop</translation>
    </message>
    <message id="tool_beautify">
        <source>Beautify</source>
        <translation>Beautify</translation>
    </message>
    <message id="tool_brightness">
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message id="tool_contrast">
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message id="tool_fill_light">
        <source>Fill Light</source>
        <translation>Fill Light</translation>
    </message>
    <message id="tool_exposure">
        <source>Exposure</source>
        <translation>Exposure</translation>
    </message>
    <message id="tool_hue">
        <source>Hue</source>
        <translation>Hue</translation>
    </message>
    <message id="tool_saturation">
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message id="tool_temperature">
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message id="tool_sharpen">
        <source>Sharpen</source>
        <translation>Sharpen</translation>
    </message>
    <message id="tool_smart_sharpen">
        <source>Smart Sharpen</source>
        <translation>Smart Sharpen</translation>
    </message>
    <message id="tool_blur">
        <source>Blur</source>
        <translation>Blur</translation>
    </message>
    <message id="tool_color">
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message id="tool_matte">
        <source>Matte</source>
        <translation>Matte</translation>
    </message>
    <message id="tool_vignette">
        <source>Vignette</source>
        <translation>Vignette</translation>
    </message>
    <message id="heading_account">
        <source>Accounts</source>
        <translation>Accounts</translation>
    </message>
    <message id="heading_language">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="heading_resolution">
        <source>Photo Size</source>
        <translation>Photo Size</translation>
    </message>
    <message id="heading_rating">
        <source>Help &amp; Rating</source>
        <translation>Help &amp; Rating</translation>
    </message>
    <message id="zandrel_sign_in">
        <source>Sign in to Zandrel</source>
        <translation>Sign in to Zandrel</translation>
    </message>
    <message id="zandrel_sign_out">
        <source>Log out of Zandrel</source>
        <translation>Log out of Zandrel</translation>
    </message>
    <message id="facebook_sign_in">
        <source>Connect to Facebook</source>
        <translation>Connect to Facebook</translation>
    </message>
    <message id="facebook_sign_out">
        <source>Log out of Facebook</source>
        <translation>Log out of Facebook</translation>
    </message>
    <message id="help">
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message id="rate_app">
        <source>Rate This App</source>
        <translation>Rate This App</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="logout_question">
        <source>Do you really want to log out?</source>
        <translation>Do you really want to log out?</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="help_got_it">
        <source>Got it</source>
        <translation>Got it</translation>
    </message>
    <message id="rate_title">
        <source>Enjoying Zandrel Pad?</source>
        <translation>Enjoying Zandrel Pad?</translation>
    </message>
    <message id="rate_message">
        <source>If you like the app, please take a moment to rate it. Thank you for your support!</source>
        <translation>If you like the app, please take a moment to rate it. Thank you for your support!</translation>
    </message>
    <message id="rate_now">
        <source>Rate Now</source>
        <translation>Rate Now</translation>
    </message>
    <message id="rate_later">
        <source>Remind Me Later</source>
        <translation>Remind Me Later</translation>
    </message>
    <message id="rate_no_thanks">
        <source>No, Thanks</source>
        <translation>No, Thanks</translation>
    </message>
    <message id="save_panel_title">
        <source>Post to Zandrel Gallery</source>
        <translation>Post to Zandrel Gallery</translation>
    </message>
    <message id="explore_option">
        <source>Show in Explore</source>
        <translation>Show in Explore</translation>
    </message>
    <message id="post">
        <source>Post</source>
        <translation>Post</translation>
    </message>
    <message id="posting_photo">
        <source>Posting your photo...</source>
        <translation>Posting your photo...</translation>
    </message>
    <message id="post_success">
        <source>Your photo is posted to your gallery.</source>
        <translation>Your photo is posted to your gallery.</translation>
    </message>
    <message id="post_error">
        <source>Your photo could not be posted. Please try again later.</source>
        <translation>Your photo could not be posted. Please try again later.</translation>
    </message>
    <message id="email">
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="sign_in">
        <source>Sign In</source>
        <translation>Sign In</translation>
    </message>
    <message id="create_account">
        <source>Create Account</source>
        <translation>Create Account</translation>
    </message>
    <message id="user_name">
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message id="register">
        <source>Register</source>
        <translation>Register</translation>
    </message>
    <message id="back_to_sign_in">
        <source>Back to Sign In</source>
        <translation>Back to Sign In</translation>
    </message>
    <message id="sign_in_with_facebook">
        <source>Sign in with Facebook</source>
        <translation>Sign in with Facebook</translation>
    </message>
    <message id="choose_user_name">
        <source>Choose your user name</source>
        <translation>Choose your user name</translation>
    </message>
    <message id="or">
        <source>or</source>
        <translation>or</translation>
    </message>
    <message id="facebook_connecting">
        <source>Connecting to Facebook...</source>
        <translation>Connecting to Facebook...</translation>
    </message>
    <message id="facebook_photos">
        <source>Facebook Photos</source>
        <translation>Facebook Photos</translation>
    </message>
    <message id="choose_album">
        <source>Choose Album</source>
        <translation>Choose Album</translation>
    </message>
    <message id="no_photos_in_album">
        <source>There are no photos in this album.</source>
        <translation>There are no photos in this album.</translation>
    </message>
</context>
</TS>
