<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="applying_changes">
        <source>Applying changes...</source>
        <translation>Application des modifications...</translation>
    </message>
    <message id="applying_effect">
        <source>Applying effect...</source>
        <translation>Application de l'effet...</translation>
    </message>
    <message id="changes_are_applied">
        <source>Changes are applied</source>
        <translation>Modifications appliquées</translation>
    </message>
    <message id="email_and_password_is_incorrect">
        <source>E-mail or password is incorrect.</source>
        <translation>Adresse e-mail ou mot de passe incorrect.</translation>
    </message>
    <message id="email_is_being_used">
        <source>This e-mail address is already in use.</source>
        <translation>Cette adresse e-mail est déjà utilisée.</translation>
    </message>
    <message id="enter_a_title">
        <source>Enter a title</source>
        <translation>Saisissez un titre</translation>
    </message>
    <message id="enter_tags">
        <source>Enter tags</source>
        <translation>Saisissez des mots-clés</translation>
    </message>
    <message id="error_try_again">
        <source>Something went wrong. Please try again.</source>
        <translation>Une erreur s'est produite. Veuillez réessayer.</translation>
    </message>
    <message id="invalid_email">
        <source>Please enter a valid e-mail address.</source>
        <translation>Veuillez saisir une adresse e-mail valide.</translation>
    </message>
    <message id="name_tag_should">
        <source>Please enter a title and tags of at least 3 characters.</source>
        <translation>Veuillez saisir un titre et des mots-clés d'au moins 3 caractères.</translation>
    </message>
    <message id="password_min_chars">
        <source>Password must be at least 6 characters.</source>
        <translation>Le mot de passe doit contenir au moins 6 caractères.</translation>
    </message>
    <message id="please_check_your_internet_connection">
        <source>Please check your internet connection.</source>
        <translation>Veuillez vérifier votre connexion Internet.</translation>
    </message>
    <message id="please_wait">
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message id="preparing_image">
        <source>Preparing image...</source>
        <translation>Préparation de l'image...</translation>
    </message>
    <message id="preparing_thumbs">
        <source>Preparing thumbnails...</source>
        <translation>Préparation des miniatures...</translation>
    </message>
    <message id="saving_image">
        <source>Saving image...</source>
        <translation>Enregistrement de l'image...</translation>
    </message>
    <message id="succesfully_logged_out">
        <source>Successfully logged out</source>
        <translation>Déconnexion réussie</translation>
    </message>
    <message id="username_is_being_used">
        <source>This user name is already taken.</source>
        <translation>Ce nom d'utilisateur est déjà pris.</translation>
    </message>
    <message id="username_min_chars">
        <source>User name must be at least 5 characters.</source>
        <translation>Le nom d'utilisateur doit contenir au moins 5 caractères.</translation>
    </message>
    <message id="mode_edit">
        <source>Edit</source>
        <translation>Retouche</translation>
    </message>
    <message id="mode_effect">
        <source>Effect</source>
        <translation>Effets</translation>
    </message>
    <message id="mode_frame">
        <source>Frame</source>
        <translation>Cadres</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message id="new_photo">
        <source>New Photo</source>
        <translation>Nouvelle photo</translation>
    </message>
    <message id="photo_library">
        <source>Photo Library</source>
        <translation>Photothèque</translation>
    </message>
    <message id="camera">
        <source>Camera</source>
        <translation>Appareil photo</translation>
    </message>
    <message id="facebook_albums">
        <source>Facebook Albums</source>
        <translation>Albums Facebook</translation>
    </message>
    <message id="apply">
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message id="history_original">
        <source>Original Photo</source>
        <translation>Photo d'origine</translation>
    </message>
    <message id="history_upload">
        <source>Imported Photo</source>
        <translation>Photo importée</translation>
    </message>
    <message id="history_edit">
        <source>Edit</source>
        <translation>Retouche</translation>
    </message>
    <message id="history_effect">
        <source>Effect</source>
        <translation>Effet</translation>
    </message>
    <message id="history_frame">
        <source>Frame</source>
        <translation>Cadre</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message id="save_to_device">
        <source>Save to Device</source>
        <translation>Enregistrer sur l'appareil</translation>
    </message>
    <message id="save_to_zandrel">
        <source>Post to Zandrel</source>
        <translation>Publier sur Zandrel</translation>
    </message>
    <message id="share_on_facebook">
        <source>Share on Facebook</source>
        <translation>Partager sur Facebook</translation>
    </message>
    <message id="slider_amount">
        <source>Amount</source>
        <translation>Intensité</translation>
    </message>
    <message id="slider_position">
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message id="flip_vertical">
        <source>Flip Vertical</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message id="flip_horizontal">
        <source>Flip Horizontal</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message id="crop_free">
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message id="crop_square">
        <source>Square</source>
        <translation>Carré</translation>
    </message>
    <message id="crop_golden">
        <source>Golden Ratio</source>
        <translation>Nombre d'or</translation>
    </message>
    <message id="tool_rotate">
        <source>Rotate</source>
        <translation>Rotation</translation>
    </message>
    <message id="tool_straighten">
        <source>Straighten</source>
        <translation>Redresser</translation>
    </message>
    <message id="tool_crop">
        <source>Crop</source>
        <translation>Recadrer</translation>
    </message>
    <message id="tool_beautify">
        <source>Beautify</source>
        <translation>Embellir</translation>
    </message>
    <message id="tool_brightness">
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message id="tool_contrast">
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message id="tool_fill_light">
        <source>Fill Light</source>
        <translation>Lumière d'appoint</translation>
    </message>
    <message id="tool_exposure">
        <source>Exposure</source>
        <translation>Exposition</translation>
    </message>
    <message id="tool_hue">
        <source>Hue</source>
        <translation>Teinte</translation>
    </message>
    <message id="tool_saturation">
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message id="tool_temperature">
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message id="tool_sharpen">
        <source>Sharpen</source>
        <translation>Netteté</translation>
    </message>
    <message id="tool_smart_sharpen">
        <source>Smart Sharpen</source>
        <translation>Netteté optimisée</translation>
    </message>
    <message id="tool_blur">
        <source>Blur</source>
        <translation>Flou</translation>
    </message>
    <message id="tool_color">
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message id="tool_matte">
        <source>Matte</source>
        <translation>Mat</translation>
    </message>
    <message id="tool_vignette">
        <source>Vignette</source>
        <translation>Vignettage</translation>
    </message>
    <message id="heading_account">
        <source>Accounts</source>
        <translation>Comptes</translation>
    </message>
    <message id="heading_language">
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message id="heading_resolution">
        <source>Photo Size</source>
        <translation>Taille des photos</translation>
    </message>
    <message id="heading_rating">
        <source>Help &amp; Rating</source>
        <translation>Aide et évaluation</translation>
    </message>
    <message id="zandrel_sign_in">
        <source>Sign in to Zandrel</source>
        <translation>Se connecter à Zandrel</translation>
    </message>
    <message id="zandrel_sign_out">
        <source>Log out of Zandrel</source>
        <translation>Se déconnecter de Zandrel</translation>
    </message>
    <message id="facebook_sign_in">
        <source>Connect to Facebook</source>
        <translation>Se connecter à Facebook</translation>
    </message>
    <message id="facebook_sign_out">
        <source>Log out of Facebook</source>
        <translation>Se déconnecter de Facebook</translation>
    </message>
    <message id="help">
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message id="rate_app">
        <source>Rate This App</source>
        <translation>Évaluer l'app</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="logout_question">
        <source>Do you really want to log out?</source>
        <translation>Voulez-vous vraiment vous déconnecter ?</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="help_got_it">
        <source>Got it</source>
        <translation>Compris</translation>
    </message>
    <message id="rate_title">
        <source>Enjoying Zandrel Pad?</source>
        <translation>Vous aimez Zandrel Pad ?</translation>
    </message>
    <message id="rate_message">
        <source>If you like the app, please take a moment to rate it. Thank you for your support!</source>
        <translation>Si vous aimez l'app, prenez un instant pour l'évaluer. Merci de votre soutien !</translation>
    </message>
    <message id="rate_now">
        <source>Rate Now</source>
        <translation>Évaluer maintenant</translation>
    </message>
    <message id="rate_later">
        <source>Remind Me Later</source>
        <translation>Me le rappeler plus tard</translation>
    </message>
    <message id="rate_no_thanks">
        <source>No, Thanks</source>
        <translation>Non merci</translation>
    </message>
    <message id="save_panel_title">
        <source>Post to Zandrel Gallery</source>
        <translation>Publier dans la galerie Zandrel</translation>
    </message>
    <message id="explore_option">
        <source>Show in Explore</source>
        <translation>Afficher dans Explorer</translation>
    </message>
    <message id="post">
        <source>Post</source>
        <translation>Publier</translation>
    </message>
    <message id="posting_photo">
        <source>Posting your photo...</source>
        <translation>Publication de votre photo...</translation>
    </message>
    <message id="post_success">
        <source>Your photo is posted to your gallery.</source>
        <translation>Votre photo a été publiée dans votre galerie.</translation>
    </message>
    <message id="post_error">
        <source>Your photo could not be posted. Please try again later.</source>
        <translation>Impossible de publier votre photo. Veuillez réessayer plus tard.</translation>
    </message>
    <message id="email">
        <source>E-mail</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message id="sign_in">
        <source>Sign In</source>
        <translation>Connexion</translation>
    </message>
    <message id="create_account">
        <source>Create Account</source>
        <translation>Créer un compte</translation>
    </message>
    <message id="user_name">
        <source>User name</source>
        <translation>Nom d'utilisateur</translation>
    </message>
    <message id="register">
        <source>Register</source>
        <translation>S'inscrire</translation>
    </message>
    <message id="back_to_sign_in">
        <source>Back to Sign In</source>
        <translation>Retour à la connexion</translation>
    </message>
    <message id="sign_in_with_facebook">
        <source>Sign in with Facebook</source>
        <translation>Se connecter avec Facebook</translation>
    </message>
    <message id="choose_user_name">
        <source>Choose your user name</source>
        <translation>Choisissez votre nom d'utilisateur</translation>
    </message>
    <message id="or">
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message id="facebook_connecting">
        <source>Connecting to Facebook...</source>
        <translation>Connexion à Facebook...</translation>
    </message>
    <message id="facebook_photos">
        <source>Facebook Photos</source>
        <translation>Photos Facebook</translation>
    </message>
    <message id="choose_album">
        <source>Choose Album</source>
        <translation>Choisir un album</translation>
    </message>
    <message id="no_photos_in_album">
        <source>There are no photos in this album.</source>
        <translation>Cet album ne contient aucune photo.</translation>
    </message>
</context>
</TS>
