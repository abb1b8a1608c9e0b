<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="applying_changes">
        <source>Applying changes...</source>
        <translation>Aplicando cambios...</translation>
    </message>
    <message id="applying_effect">
        <source>Applying effect...</source>
        <translation>Aplicando efecto...</translation>
    </message>
    <message id="changes_are_applied">
        <source>Changes are applied</source>
        <translation>Cambios aplicados</translation>
    </message>
    <message id="email_and_password_is_incorrect">
        <source>E-mail or password is incorrect.</source>
        <translation>El correo electrónico o la contraseña no son correctos.</translation>
    </message>
    <message id="email_is_being_used">
        <source>This e-mail address is already in use.</source>
        <translation>Esta dirección de correo electrónico ya está en uso.</translation>
    </message>
    <message id="enter_a_title">
        <source>Enter a title</source>
        <translation>Escribe un título</translation>
    </message>
    <message id="enter_tags">
        <source>Enter tags</source>
        <translation>Escribe etiquetas</translation>
    </message>
    <message id="error_try_again">
        <source>Something went wrong. Please try again.</source>
        <translation>Se ha producido un error. Inténtalo de nuevo.</translation>
    </message>
    <message id="invalid_email">
        <source>Please enter a valid e-mail address.</source>
        <translation>Introduce una dirección de correo electrónico válida.</translation>
    </message>
    <message id="name_tag_should">
        <source>Please enter a title and tags of at least 3 characters.</source>
        <translation>Escribe un título y etiquetas de al menos 3 caracteres.</translation>
    </message>
    <message id="password_min_chars">
        <source>Password must be at least 6 characters.</source>
        <translation>La contraseña debe tener al menos 6 caracteres.</translation>
    </message>
    <message id="please_check_your_internet_connection">
        <source>Please check your internet connection.</source>
        <translation>Comprueba tu conexión a Internet.</translation>
    </message>
    <message id="please_wait">
        <source>Please wait...</source>
        <translation>Por favor, espera...</translation>
    </message>
    <message id="preparing_image">
        <source>Preparing image...</source>
        <translation>Preparando imagen...</translation>
    </message>
    <message id="preparing_thumbs">
        <source>Preparing thumbnails...</source>
        <translation>Preparando miniaturas...</translation>
    </message>
    <message id="saving_image">
        <source>Saving image...</source>
        <translation>Guardando imagen...</translation>
    </message>
    <message id="succesfully_logged_out">
        <source>Successfully logged out</source>
        <translation>Sesión cerrada correctamente</translation>
    </message>
    <message id="username_is_being_used">
        <source>This user name is already taken.</source>
        <translation>Este nombre de usuario ya está en uso.</translation>
    </message>
    <message id="username_min_chars">
        <source>User name must be at least 5 characters.</source>
        <translation>El nombre de usuario debe tener al menos 5 caracteres.</translation>
    </message>
    <message id="mode_edit">
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message id="mode_effect">
        <source>Effect</source>
        <translation>Efectos</translation>
    </message>
    <message id="mode_frame">
        <source>Frame</source>
        <translation>Marcos</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message id="new_photo">
        <source>New Photo</source>
        <translation>Nueva foto</translation>
    </message>
    <message id="photo_library">
        <source>Photo Library</source>
        <translation>Fototeca</translation>
    </message>
    <message id="camera">
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message id="facebook_albums">
        <source>Facebook Albums</source>
        <translation>Álbumes de Facebook</translation>
    </message>
    <message id="apply">
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message id="history_original">
        <source>Original Photo</source>
        <translation>Foto original</translation>
    </message>
    <message id="history_upload">
        <source>Imported Photo</source>
        <translation>Foto importada</translation>
    </message>
    <message id="history_edit">
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message id="history_effect">
        <source>Effect</source>
        <translation>Efecto</translation>
    </message>
    <message id="history_frame">
        <source>Frame</source>
        <translation>Marco</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message id="save_to_device">
        <source>Save to Device</source>
        <translation>Guardar en el dispositivo</translation>
    </message>
    <message id="save_to_zandrel">
        <source>Post to Zandrel</source>
        <translation>Publicar en Zandrel</translation>
    </message>
    <message id="share_on_facebook">
        <source>Share on Facebook</source>
        <translation>Compartir en Facebook</translation>
    </message>
    <message id="slider_amount">
        <source>Amount</source>
        <translation>Intensidad</translation>
    </message>
    <message id="slider_position">
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message id="flip_vertical">
        <source>Flip Vertical</source>
        <translation>Voltear vertical</translation>
    </message>
    <message id="flip_horizontal">
        <source>Flip Horizontal</source>
        <translation>Voltear horizontal</translation>
    </message>
    <message id="crop_free">
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message id="crop_square">
        <source>Square</source>
        <translation>Cuadrado</translation>
    </message>
    <message id="crop_golden">
        <source>Golden Ratio</source>
        <translation>Proporción áurea</translation>
    </message>
    <message id="tool_rotate">
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message id="tool_straighten">
        <source>Straighten</source>
        <translation>Enderezar</translation>
    </message>
    <message id="tool_crop">
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message id="tool_beautify">
        <source>Beautify</source>
        <translation>Embellecer</translation>
    </message>
    <message id="tool_brightness">
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message id="tool_contrast">
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message id="tool_fill_light">
        <source>Fill Light</source>
        <translation>Luz de relleno</translation>
    </message>
    <message id="tool_exposure">
        <source>Exposure</source>
        <translation>Exposición</translation>
    </message>
    <message id="tool_hue">
        <source>Hue</source>
        <translation>Tono</translation>
    </message>
    <message id="tool_saturation">
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message id="tool_temperature">
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message id="tool_sharpen">
        <source>Sharpen</source>
        <translation>Enfocar</translation>
    </message>
    <message id="tool_smart_sharpen">
        <source>Smart Sharpen</source>
        <translation>Enfoque inteligente</translation>
    </message>
    <message id="tool_blur">
        <source>Blur</source>
        <translation>Desenfocar</translation>
    </message>
    <message id="tool_color">
        <source>Color</source>
        <translation>Colorear</translation>
    </message>
    <message id="tool_matte">
        <source>Matte</source>
        <translation>Mate</translation>
    </message>
    <message id="tool_vignette">
        <source>Vignette</source>
        <translation>Viñeta</translation>
    </message>
    <message id="heading_account">
        <source>Accounts</source>
        <translation>Cuentas</translation>
    </message>
    <message id="heading_language">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="heading_resolution">
        <source>Photo Size</source>
        <translation>Tamaño de foto</translation>
    </message>
    <message id="heading_rating">
        <source>Help &amp; Rating</source>
        <translation>Ayuda y valoración</translation>
    </message>
    <message id="zandrel_sign_in">
        <source>Sign in to Zandrel</source>
        <translation>Iniciar sesión en Zandrel</translation>
    </message>
    <message id="zandrel_sign_out">
        <source>Log out of Zandrel</source>
        <translation>Cerrar sesión en Zandrel</translation>
    </message>
    <message id="facebook_sign_in">
        <source>Connect to Facebook</source>
        <translation>Conectar con Facebook</translation>
    </message>
    <message id="facebook_sign_out">
        <source>Log out of Facebook</source>
        <translation>Cerrar sesión en Facebook</translation>
    </message>
    <message id="help">
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message id="rate_app">
        <source>Rate This App</source>
        <translation>Valorar la app</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message id="logout_question">
        <source>Do you really want to log out?</source>
        <translation>¿Seguro que quieres cerrar sesión?</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="help_got_it">
        <source>Got it</source>
        <translation>Entendido</translation>
    </message>
    <message id="rate_title">
        <source>Enjoying Zandrel Pad?</source>
        <translation>¿Te gusta Zandrel Pad?</translation>
    </message>
    <message id="rate_message">
        <source>If you like the app, please take a moment to rate it. Thank you for your support!</source>
        <translation>Si te gusta la app, tómate un momento para valorarla. ¡Gracias por tu apoyo!</translation>
    </message>
    <message id="rate_now">
        <source>Rate Now</source>
        <translation>Valorar ahora</translation>
    </message>
    <message id="rate_later">
        <source>Remind Me Later</source>
        <translation>Recordármelo más tarde</translation>
    </message>
    <message id="rate_no_thanks">
        <source>No, Thanks</source>
        <translation>No, gracias</translation>
    </message>
    <message id="save_panel_title">
        <source>Post to Zandrel Gallery</source>
        <translation>Publicar en la galería de Zandrel</translation>
    </message>
    <message id="explore_option">
        <source>Show in Explore</source>
        <translation>Mostrar en Explorar</translation>
    </message>
    <message id="post">
        <source>Post</source>
        <translation>Publicar</translation>
    </message>
    <message id="posting_photo">
        <source>Posting your photo...</source>
        <translation>Publicando tu foto...</translation>
    </message>
    <message id="post_success">
        <source>Your photo is posted to your gallery.</source>
        <translation>Tu foto se ha publicado en tu galería.</translation>
    </message>
    <message id="post_error">
        <source>Your photo could not be posted. Please try again later.</source>
        <translation>No se ha podido publicar tu foto. Inténtalo más tarde.</translation>
    </message>
    <message id="email">
        <source>E-mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message id="sign_in">
        <source>Sign In</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message id="create_account">
        <source>Create Account</source>
        <translation>Crear cuenta</translation>
    </message>
    <message id="user_name">
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message id="register">
        <source>Register</source>
        <translation>Registrarse</translation>
    </message>
    <message id="back_to_sign_in">
        <source>Back to Sign In</source>
        <translation>Volver a iniciar sesión</translation>
    </message>
    <message id="sign_in_with_facebook">
        <source>Sign in with Facebook</source>
        <translation>Iniciar sesión con Facebook</translation>
    </message>
    <message id="choose_user_name">
        <source>Choose your user name</source>
        <translation>Elige tu nombre de usuario</translation>
    </message>
    <message id="or">
        <source>or</source>
        <translation>o</translation>
    </message>
    <message id="facebook_connecting">
        <source>Connecting to Facebook...</source>
        <translation>Conectando con Facebook...</translation>
    </message>
    <message id="facebook_photos">
        <source>Facebook Photos</source>
        <translation>Fotos de Facebook</translation>
    </message>
    <message id="choose_album">
        <source>Choose Album</source>
        <translation>Elegir álbum</translation>
    </message>
    <message id="no_photos_in_album">
        <source>There are no photos in this album.</source>
        <translation>Este álbum no tiene fotos.</translation>
    </message>
</context>
</TS>
