<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="applying_changes">
        <source>Applying changes...</source>
        <translation>Applicazione delle modifiche...</translation>
    </message>
    <message id="applying_effect">
        <source>Applying effect...</source>
        <translation>Applicazione dell'effetto...</translation>
    </message>
    <message id="changes_are_applied">
        <source>Changes are applied</source>
        <translation>Modifiche applicate</translation>
    </message>
    <message id="email_and_password_is_incorrect">
        <source>E-mail or password is incorrect.</source>
        <translation>E-mail o password non corretti.</translation>
    </message>
    <message id="email_is_being_used">
        <source>This e-mail address is already in use.</source>
        <translation>Questo indirizzo e-mail è già in uso.</translation>
    </message>
    <message id="enter_a_title">
        <source>Enter a title</source>
        <translation>Inserisci un titolo</translation>
    </message>
    <message id="enter_tags">
        <source>Enter tags</source>
        <translation>Inserisci i tag</translation>
    </message>
    <message id="error_try_again">
        <source>Something went wrong. Please try again.</source>
        <translation>Si è verificato un errore. Riprova.</translation>
    </message>
    <message id="invalid_email">
        <source>Please enter a valid e-mail address.</source>
        <translation>Inserisci un indirizzo e-mail valido.</translation>
    </message>
    <message id="name_tag_should">
        <source>Please enter a title and tags of at least 3 characters.</source>
        <translation>Inserisci un titolo e dei tag di almeno 3 caratteri.</translation>
    </message>
    <message id="password_min_chars">
        <source>Password must be at least 6 characters.</source>
        <translation>La password deve contenere almeno 6 caratteri.</translation>
    </message>
    <message id="please_check_your_internet_connection">
        <source>Please check your internet connection.</source>
        <translation>Controlla la connessione a Internet.</translation>
    </message>
    <message id="please_wait">
        <source>Please wait...</source>
        <translation>Attendere...</translation>
    </message>
    <message id="preparing_image">
        <source>Preparing image...</source>
        <translation>Preparazione dell'immagine...</translation>
    </message>
    <message id="preparing_thumbs">
        <source>Preparing thumbnails...</source>
        <translation>Preparazione delle miniature...</translation>
    </message>
    <message id="saving_image">
        <source>Saving image...</source>
        <translation>Salvataggio dell'immagine...</translation>
    </message>
    <message id="succesfully_logged_out">
        <source>Successfully logged out</source>
        <translation>Disconnessione riuscita</translation>
    </message>
    <message id="username_is_being_used">
        <source>This user name is already taken.</source>
        <translation>Questo nome utente è già in uso.</translation>
    </message>
    <message id="username_min_chars">
        <source>User name must be at least 5 characters.</source>
        <translation>Il nome utente deve contenere almeno 5 caratteri.</translation>
    </message>
    <message id="mode_edit">
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message id="mode_effect">
        <source>Effect</source>
        <translation>Effetti</translation>
    </message>
    <message id="mode_frame">
        <source>Frame</source>
        <translation>Cornici</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="new_photo">
        <source>New Photo</source>
        <translation>Nuova foto</translation>
    </message>
    <message id="photo_library">
        <source>Photo Library</source>
        <translation>Libreria foto</translation>
    </message>
    <message id="camera">
        <source>Camera</source>
        <translation>Fotocamera</translation>
    </message>
    <message id="facebook_albums">
        <source>Facebook Albums</source>
        <translation>Album di Facebook</translation>
    </message>
    <message id="apply">
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message id="history_original">
        <source>Original Photo</source>
        <translation>Foto originale</translation>
    </message>
    <message id="history_upload">
        <source>Imported Photo</source>
        <translation>Foto importata</translation>
    </message>
    <message id="history_edit">
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message id="history_effect">
        <source>Effect</source>
        <translation>Effetto</translation>
    </message>
    <message id="history_frame">
        <source>Frame</source>
        <translation>Cornice</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message id="save_to_device">
        <source>Save to Device</source>
        <translation>Salva sul dispositivo</translation>
    </message>
    <message id="save_to_zandrel">
        <source>Post to Zandrel</source>
        <translation>Pubblica su Zandrel</translation>
    </message>
    <message id="share_on_facebook">
        <source>Share on Facebook</source>
        <translation>Condividi su Facebook</translation>
    </message>
    <message id="slider_amount">
        <source>Amount</source>
        <translation>Intensità</translation>
    </message>
    <message id="slider_position">
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message id="flip_vertical">
        <source>Flip Vertical</source>
        <translation>Capovolgi in verticale</translation>
    </message>
    <message id="flip_horizontal">
        <source>Flip Horizontal</source>
        <translation>Capovolgi in orizzontale</translation>
    </message>
    <message id="crop_free">
        <source>Free</source>
        <translation>Libero</translation>
    </message>
    <message id="crop_square">
        <source>Square</source>
        <translation>Quadrato</translation>
    </message>
    <message id="crop_golden">
        <source>Golden Ratio</source>
        <translation>Sezione aurea</translation>
    </message>
    <message id="tool_rotate">
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message id="tool_straighten">
        <source>Straighten</source>
        <translation>Raddrizza</translation>
    </message>
    <message id="tool_crop">
        <source>Crop</source>
        <translation>Ritaglia</translation>
    </message>
    <message id="tool_beautify">
        <source>Beautify</source>
        <translation>Abbellisci</translation>
    </message>
    <message id="tool_brightness">
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message id="tool_contrast">
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message id="tool_fill_light">
        <source>Fill Light</source>
        <translation>Luce di riempimento</translation>
    </message>
    <message id="tool_exposure">
        <source>Exposure</source>
        <translation>Esposizione</translation>
    </message>
    <message id="tool_hue">
        <source>Hue</source>
        <translation>Tonalità</translation>
    </message>
    <message id="tool_saturation">
        <source>Saturation</source>
        <translation>Saturazione</translation>
    </message>
    <message id="tool_temperature">
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message id="tool_sharpen">
        <source>Sharpen</source>
        <translation>Nitidezza</translation>
    </message>
    <message id="tool_smart_sharpen">
        <source>Smart Sharpen</source>
        <translation>Nitidezza intelligente</translation>
    </message>
    <message id="tool_blur">
        <source>Blur</source>
        <translation>Sfocatura</translation>
    </message>
    <message id="tool_color">
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message id="tool_matte">
        <source>Matte</source>
        <translation>Opaco</translation>
    </message>
    <message id="tool_vignette">
        <source>Vignette</source>
        <translation>Vignettatura</translation>
    </message>
    <message id="heading_account">
        <source>Accounts</source>
        <translation>Account</translation>
    </message>
    <message id="heading_language">
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message id="heading_resolution">
        <source>Photo Size</source>
        <translation>Dimensione foto</translation>
    </message>
    <message id="heading_rating">
        <source>Help &amp; Rating</source>
        <translation>Aiuto e valutazione</translation>
    </message>
    <message id="zandrel_sign_in">
        <source>Sign in to Zandrel</source>
        <translation>Accedi a Zandrel</translation>
    </message>
    <message id="zandrel_sign_out">
        <source>Log out of Zandrel</source>
        <translation>Esci da Zandrel</translation>
    </message>
    <message id="facebook_sign_in">
        <source>Connect to Facebook</source>
        <translation>Connetti a Facebook</translation>
    </message>
    <message id="facebook_sign_out">
        <source>Log out of Facebook</source>
        <translation>Esci da Facebook</translation>
    </message>
    <message id="help">
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message id="rate_app">
        <source>Rate This App</source>
        <translation>Valuta l'app</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message id="logout_question">
        <source>Do you really want to log out?</source>
        <translation>Vuoi davvero uscire?</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="help_got_it">
        <source>Got it</source>
        <translation>Ho capito</translation>
    </message>
    <message id="rate_title">
        <source>Enjoying Zandrel Pad?</source>
        <translation>Ti piace Zandrel Pad?</translation>
    </message>
    <message id="rate_message">
        <source>If you like the app, please take a moment to rate it. Thank you for your support!</source>
        <translation>Se l'app ti piace, dedica un momento a valutarla. Grazie per il tuo supporto!</translation>
    </message>
    <message id="rate_now">
        <source>Rate Now</source>
        <translation>Valuta ora</translation>
    </message>
    <message id="rate_later">
        <source>Remind Me Later</source>
        <translation>Ricordamelo più tardi</translation>
    </message>
    <message id="rate_no_thanks">
        <source>No, Thanks</source>
        <translation>No, grazie</translation>
    </message>
    <message id="save_panel_title">
        <source>Post to Zandrel Gallery</source>
        <translation>Pubblica nella galleria Zandrel</translation>
    </message>
    <message id="explore_option">
        <source>Show in Explore</source>
        <translation>Mostra in Esplora</translation>
    </message>
    <message id="post">
        <source>Post</source>
        <translation>Pubblica</translation>
    </message>
    <message id="posting_photo">
        <source>Posting your photo...</source>
        <translation>Pubblicazione della foto...</translation>
    </message>
    <message id="post_success">
        <source>Your photo is posted to your gallery.</source>
        <translation>La foto è stata pubblicata nella tua galleria.</translation>
    </message>
    <message id="post_error">
        <source>Your photo could not be posted. Please try again later.</source>
        <translation>Impossibile pubblicare la foto. Riprova più tardi.</translation>
    </message>
    <message id="email">
        <source>E-mail</source>
        <translation>Indirizzo e-mail</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="sign_in">
        <source>Sign In</source>
        <translation>Accedi</translation>
    </message>
    <message id="create_account">
        <source>Create Account</source>
        <translation>Crea account</translation>
    </message>
    <message id="user_name">
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message id="register">
        <source>Register</source>
        <translation>Registrati</translation>
    </message>
    <message id="back_to_sign_in">
        <source>Back to Sign In</source>
        <translation>Torna all'accesso</translation>
    </message>
    <message id="sign_in_with_facebook">
        <source>Sign in with Facebook</source>
        <translation>Accedi con Facebook</translation>
    </message>
    <message id="choose_user_name">
        <source>Choose your user name</source>
        <translation>Scegli il tuo nome utente</translation>
    </message>
    <message id="or">
        <source>or</source>
        <translation>oppure</translation>
    </message>
    <message id="facebook_connecting">
        <source>Connecting to Facebook...</source>
        <translation>Connessione a Facebook...</translation>
    </message>
    <message id="facebook_photos">
        <source>Facebook Photos</source>
        <translation>Foto di Facebook</translation>
    </message>
    <message id="choose_album">
        <source>Choose Album</source>
        <translation>Scegli album</translation>
    </message>
    <message id="no_photos_in_album">
        <source>There are no photos in this album.</source>
        <translation>Questo album non contiene foto.</translation>
    </message>
</context>
</TS>
