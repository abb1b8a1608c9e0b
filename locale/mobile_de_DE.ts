<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="applying_changes">
        <source>Applying changes...</source>
        <translation>Änderungen werden übernommen...</translation>
    </message>
    <message id="applying_effect">
        <source>Applying effect...</source>
        <translation>Effekt wird angewendet...</translation>
    </message>
    <message id="changes_are_applied">
        <source>Changes are applied</source>
        <translation>Änderungen übernommen</translation>
    </message>
    <message id="email_and_password_is_incorrect">
        <source>E-mail or password is incorrect.</source>
        <translation>E-Mail-Adresse oder Passwort ist falsch.</translation>
    </message>
    <message id="email_is_being_used">
        <source>This e-mail address is already in use.</source>
        <translation>Diese E-Mail-Adresse wird bereits verwendet.</translation>
    </message>
    <message id="enter_a_title">
        <source>Enter a title</source>
        <translation>Titel eingeben</translation>
    </message>
    <message id="enter_tags">
        <source>Enter tags</source>
        <translation>Tags eingeben</translation>
    </message>
    <message id="error_try_again">
        <source>Something went wrong. Please try again.</source>
        <translation>Ein Fehler ist aufgetreten. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message id="invalid_email">
        <source>Please enter a valid e-mail address.</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein.</translation>
    </message>
    <message id="name_tag_should">
        <source>Please enter a title and tags of at least 3 characters.</source>
        <translation>Bitte geben Sie einen Titel und Tags mit mindestens 3 Zeichen ein.</translation>
    </message>
    <message id="password_min_chars">
        <source>Password must be at least 6 characters.</source>
        <translation>Das Passwort muss mindestens 6 Zeichen lang sein.</translation>
    </message>
    <message id="please_check_your_internet_connection">
        <source>Please check your internet connection.</source>
        <translation>Bitte überprüfen Sie Ihre Internetverbindung.</translation>
    </message>
    <message id="please_wait">
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message id="preparing_image">
        <source>Preparing image...</source>
        <translation>Bild wird vorbereitet...</translation>
    </message>
    <message id="preparing_thumbs">
        <source>Preparing thumbnails...</source>
        <translation>Vorschaubilder werden erstellt...</translation>
    </message>
    <message id="saving_image">
        <source>Saving image...</source>
        <translation>Bild wird gespeichert...</translation>
    </message>
    <message id="succesfully_logged_out">
        <source>Successfully logged out</source>
        <translation>Erfolgreich abgemeldet</translation>
    </message>
    <message id="username_is_being_used">
        <source>This user name is already taken.</source>
        <translation>Dieser Benutzername ist bereits vergeben.</translation>
    </message>
    <message id="username_min_chars">
        <source>User name must be at least 5 characters.</source>
        <translation>Der Benutzername muss mindestens 5 Zeichen lang sein.</translation>
    </message>
    <message id="mode_edit">
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message id="mode_effect">
        <source>Effect</source>
        <translation>Effekte</translation>
    </message>
    <message id="mode_frame">
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="new_photo">
        <source>New Photo</source>
        <translation>Neues Foto</translation>
    </message>
    <message id="photo_library">
        <source>Photo Library</source>
        <translation>Fotomediathek</translation>
    </message>
    <message id="camera">
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message id="facebook_albums">
        <source>Facebook Albums</source>
        <translation>Facebook-Alben</translation>
    </message>
    <message id="apply">
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message id="history_original">
        <source>Original Photo</source>
        <translation>Originalfoto</translation>
    </message>
    <message id="history_upload">
        <source>Imported Photo</source>
        <translation>Importiertes Foto</translation>
    </message>
    <message id="history_edit">
        <source>Edit</source>
        <translation>Bearbeitung</translation>
    </message>
    <message id="history_effect">
        <source>Effect</source>
        <translation>Effekt</translation>
    </message>
    <message id="history_frame">
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message id="save_to_device">
        <source>Save to Device</source>
        <translation>Auf Gerät speichern</translation>
    </message>
    <message id="save_to_zandrel">
        <source>Post to Zandrel</source>
        <translation>Bei Zandrel veröffentlichen</translation>
    </message>
    <message id="share_on_facebook">
        <source>Share on Facebook</source>
        <translation>Auf Facebook teilen</translation>
    </message>
    <message id="slider_amount">
        <source>Amount</source>
        <translation>Stärke</translation>
    </message>
    <message id="slider_position">
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message id="flip_vertical">
        <source>Flip Vertical</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message id="flip_horizontal">
        <source>Flip Horizontal</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message id="crop_free">
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message id="crop_square">
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message id="crop_golden">
        <source>Golden Ratio</source>
        <translation>Goldener Schnitt</translation>
    </message>
    <message id="tool_rotate">
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message id="tool_straighten">
        <source>Straighten</source>
        <translation>Begradigen</translation>
    </message>
    <message id="tool_crop">
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message id="tool_beautify">
        <source>Beautify</source>
        <translation>Verschönern</translation>
    </message>
    <message id="tool_brightness">
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message id="tool_contrast">
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message id="tool_fill_light">
        <source>Fill Light</source>
        <translation>Aufhelllicht</translation>
    </message>
    <message id="tool_exposure">
        <source>Exposure</source>
        <translation>Belichtung</translation>
    </message>
    <message id="tool_hue">
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message id="tool_saturation">
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message id="tool_temperature">
        <source>Temperature</source>
        <translation>Farbtemperatur</translation>
    </message>
    <message id="tool_sharpen">
        <source>Sharpen</source>
        <translation>Schärfen</translation>
    </message>
    <message id="tool_smart_sharpen">
        <source>Smart Sharpen</source>
        <translation>Smart-Schärfen</translation>
    </message>
    <message id="tool_blur">
        <source>Blur</source>
        <translation>Weichzeichnen</translation>
    </message>
    <message id="tool_color">
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message id="tool_matte">
        <source>Matte</source>
        <translation>Matt</translation>
    </message>
    <message id="tool_vignette">
        <source>Vignette</source>
        <translation>Vignettierung</translation>
    </message>
    <message id="heading_account">
        <source>Accounts</source>
        <translation>Konten</translation>
    </message>
    <message id="heading_language">
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message id="heading_resolution">
        <source>Photo Size</source>
        <translation>Fotogröße</translation>
    </message>
    <message id="heading_rating">
        <source>Help &amp; Rating</source>
        <translation>Hilfe &amp; Bewertung</translation>
    </message>
    <message id="zandrel_sign_in">
        <source>Sign in to Zandrel</source>
        <translation>Bei Zandrel anmelden</translation>
    </message>
    <message id="zandrel_sign_out">
        <source>Log out of Zandrel</source>
        <translation>Von Zandrel abmelden</translation>
    </message>
    <message id="facebook_sign_in">
        <source>Connect to Facebook</source>
        <translation>Mit Facebook verbinden</translation>
    </message>
    <message id="facebook_sign_out">
        <source>Log out of Facebook</source>
        <translation>Von Facebook abmelden</translation>
    </message>
    <message id="help">
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message id="rate_app">
        <source>Rate This App</source>
        <translation>App bewerten</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="logout_question">
        <source>Do you really want to log out?</source>
        <translation>Möchten Sie sich wirklich abmelden?</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="help_got_it">
        <source>Got it</source>
        <translation>Verstanden</translation>
    </message>
    <message id="rate_title">
        <source>Enjoying Zandrel Pad?</source>
        <translation>Gefällt Ihnen Zandrel Pad?</translation>
    </message>
    <message id="rate_message">
        <source>If you like the app, please take a moment to rate it. Thank you for your support!</source>
        <translation>Wenn Ihnen die App gefällt, nehmen Sie sich bitte einen Moment Zeit, um sie zu bewerten. Vielen Dank für Ihre Unterstützung!</translation>
    </message>
    <message id="rate_now">
        <source>Rate Now</source>
        <translation>Jetzt bewerten</translation>
    </message>
    <message id="rate_later">
        <source>Remind Me Later</source>
        <translation>Später erinnern</translation>
    </message>
    <message id="rate_no_thanks">
        <source>No, Thanks</source>
        <translation>Nein, danke</translation>
    </message>
    <message id="save_panel_title">
        <source>Post to Zandrel Gallery</source>
        <translation>In der Zandrel-Galerie veröffentlichen</translation>
    </message>
    <message id="explore_option">
        <source>Show in Explore</source>
        <translation>In „Entdecken“ zeigen</translation>
    </message>
    <message id="post">
        <source>Post</source>
        <translation>Veröffentlichen</translation>
    </message>
    <message id="posting_photo">
        <source>Posting your photo...</source>
        <translation>Foto wird veröffentlicht...</translation>
    </message>
    <message id="post_success">
        <source>Your photo is posted to your gallery.</source>
        <translation>Ihr Foto wurde in Ihrer Galerie veröffentlicht.</translation>
    </message>
    <message id="post_error">
        <source>Your photo could not be posted. Please try again later.</source>
        <translation>Ihr Foto konnte nicht veröffentlicht werden. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message id="email">
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message id="sign_in">
        <source>Sign In</source>
        <translation>Anmelden</translation>
    </message>
    <message id="create_account">
        <source>Create Account</source>
        <translation>Konto erstellen</translation>
    </message>
    <message id="user_name">
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message id="register">
        <source>Register</source>
        <translation>Registrieren</translation>
    </message>
    <message id="back_to_sign_in">
        <source>Back to Sign In</source>
        <translation>Zurück zur Anmeldung</translation>
    </message>
    <message id="sign_in_with_facebook">
        <source>Sign in with Facebook</source>
        <translation>Mit Facebook anmelden</translation>
    </message>
    <message id="choose_user_name">
        <source>Choose your user name</source>
        <translation>Wählen Sie Ihren Benutzernamen</translation>
    </message>
    <message id="or">
        <source>or</source>
        <translation>oder</translation>
    </message>
    <message id="facebook_connecting">
        <source>Connecting to Facebook...</source>
        <translation>Verbindung mit Facebook wird hergestellt...</translation>
    </message>
    <message id="facebook_photos">
        <source>Facebook Photos</source>
        <translation>Facebook-Fotos</translation>
    </message>
    <message id="choose_album">
        <source>Choose Album</source>
        <translation>Album wählen</translation>
    </message>
    <message id="no_photos_in_album">
        <source>There are no photos in this album.</source>
        <translation>Dieses Album enthält keine Fotos.</translation>
    </message>
</context>
</TS>
