<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="applying_changes">
        <source>Applying changes...</source>
        <translation>Aplicando alterações...</translation>
    </message>
    <message id="applying_effect">
        <source>Applying effect...</source>
        <translation>Aplicando efeito...</translation>
    </message>
    <message id="changes_are_applied">
        <source>Changes are applied</source>
        <translation>Alterações aplicadas</translation>
    </message>
    <message id="email_and_password_is_incorrect">
        <source>E-mail or password is incorrect.</source>
        <translation>E-mail ou senha incorretos.</translation>
    </message>
    <message id="email_is_being_used">
        <source>This e-mail address is already in use.</source>
        <translation>Este e-mail já está em uso.</translation>
    </message>
    <message id="enter_a_title">
        <source>Enter a title</source>
        <translation>Digite um título</translation>
    </message>
    <message id="enter_tags">
        <source>Enter tags</source>
        <translation>Digite as tags</translation>
    </message>
    <message id="error_try_again">
        <source>Something went wrong. Please try again.</source>
        <translation>Ocorreu um erro. Tente novamente.</translation>
    </message>
    <message id="invalid_email">
        <source>Please enter a valid e-mail address.</source>
        <translation>Digite um e-mail válido.</translation>
    </message>
    <message id="name_tag_should">
        <source>Please enter a title and tags of at least 3 characters.</source>
        <translation>Digite um título e tags com pelo menos 3 caracteres.</translation>
    </message>
    <message id="password_min_chars">
        <source>Password must be at least 6 characters.</source>
        <translation>A senha deve ter pelo menos 6 caracteres.</translation>
    </message>
    <message id="please_check_your_internet_connection">
        <source>Please check your internet connection.</source>
        <translation>Verifique sua conexão com a internet.</translation>
    </message>
    <message id="please_wait">
        <source>Please wait...</source>
        <translation>Aguarde...</translation>
    </message>
    <message id="preparing_image">
        <source>Preparing image...</source>
        <translation>Preparando imagem...</translation>
    </message>
    <message id="preparing_thumbs">
        <source>Preparing thumbnails...</source>
        <translation>Preparando miniaturas...</translation>
    </message>
    <message id="saving_image">
        <source>Saving image...</source>
        <translation>Salvando imagem...</translation>
    </message>
    <message id="succesfully_logged_out">
        <source>Successfully logged out</source>
        <translation>Você saiu da sua conta</translation>
    </message>
    <message id="username_is_being_used">
        <source>This user name is already taken.</source>
        <translation>Este nome de usuário já está em uso.</translation>
    </message>
    <message id="username_min_chars">
        <source>User name must be at least 5 characters.</source>
        <translation>O nome de usuário deve ter pelo menos 5 caracteres.</translation>
    </message>
    <message id="mode_edit">
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message id="mode_effect">
        <source>Effect</source>
        <translation>Efeitos</translation>
    </message>
    <message id="mode_frame">
        <source>Frame</source>
        <translation>Molduras</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message id="new_photo">
        <source>New Photo</source>
        <translation>Nova foto</translation>
    </message>
    <message id="photo_library">
        <source>Photo Library</source>
        <translation>Biblioteca de Fotos</translation>
    </message>
    <message id="camera">
        <source>Camera</source>
        <translation>Câmera</translation>
    </message>
    <message id="facebook_albums">
        <source>Facebook Albums</source>
        <translation>Álbuns do Facebook</translation>
    </message>
    <message id="apply">
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>Histórico</translation>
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
        <translation>Edição</translation>
    </message>
    <message id="history_effect">
        <source>Effect</source>
        <translation>Efeito</translation>
    </message>
    <message id="history_frame">
        <source>Frame</source>
        <translation>Moldura</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message id="save_to_device">
        <source>Save to Device</source>
        <translation>Salvar no dispositivo</translation>
    </message>
    <message id="save_to_zandrel">
        <source>Post to Zandrel</source>
        <translation>Publicar no Zandrel</translation>
    </message>
    <message id="share_on_facebook">
        <source>Share on Facebook</source>
        <translation>Compartilhar no Facebook</translation>
    </message>
    <message id="slider_amount">
        <source>Amount</source>
        <translation>Intensidade</translation>
    </message>
    <message id="slider_position">
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message id="flip_vertical">
        <source>Flip Vertical</source>
        <translation>Inverter vertical</translation>
    </message>
    <message id="flip_horizontal">
        <source>Flip Horizontal</source>
        <translation>Inverter horizontal</translation>
    </message>
    <message id="crop_free">
        <source>Free</source>
        <translation>Livre</translation>
    </message>
    <message id="crop_square">
        <source>Square</source>
        <translation>Quadrado</translation>
    </message>
    <message id="crop_golden">
        <source>Golden Ratio</source>
        <translation>Proporção áurea</translation>
    </message>
    <message id="tool_rotate">
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message id="tool_straighten">
        <source>Straighten</source>
        <translation>Endireitar</translation>
    </message>
    <message id="tool_crop">
        <source>Crop</source>
        <translation>Cortar</translation>
    </message>
    <message id="tool_beautify">
        <source>Beautify</source>
        <translation>Embelezar</translation>
    </message>
    <message id="tool_brightness">
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message id="tool_contrast">
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message id="tool_fill_light">
        <source>Fill Light</source>
        <translation>Luz de preenchimento</translation>
    </message>
    <message id="tool_exposure">
        <source>Exposure</source>
        <translation>Exposição</translation>
    </message>
    <message id="tool_hue">
        <source>Hue</source>
        <translation>Matiz</translation>
    </message>
    <message id="tool_saturation">
        <source>Saturation</source>
        <translation>Saturação</translation>
    </message>
    <message id="tool_temperature">
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message id="tool_sharpen">
        <source>Sharpen</source>
        <translation>Nitidez</translation>
    </message>
    <message id="tool_smart_sharpen">
        <source>Smart Sharpen</source>
        <translation>Nitidez inteligente</translation>
    </message>
    <message id="tool_blur">
        <source>Blur</source>
        <translation>Desfoque</translation>
    </message>
    <message id="tool_color">
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message id="tool_matte">
        <source>Matte</source>
        <translation>Fosco</translation>
    </message>
    <message id="tool_vignette">
        <source>Vignette</source>
        <translation>Vinheta</translation>
    </message>
    <message id="heading_account">
        <source>Accounts</source>
        <translation>Contas</translation>
    </message>
    <message id="heading_language">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="heading_resolution">
        <source>Photo Size</source>
        <translation>Tamanho da foto</translation>
    </message>
    <message id="heading_rating">
        <source>Help &amp; Rating</source>
        <translation>Ajuda e avaliação</translation>
    </message>
    <message id="zandrel_sign_in">
        <source>Sign in to Zandrel</source>
        <translation>Entrar no Zandrel</translation>
    </message>
    <message id="zandrel_sign_out">
        <source>Log out of Zandrel</source>
        <translation>Sair do Zandrel</translation>
    </message>
    <message id="facebook_sign_in">
        <source>Connect to Facebook</source>
        <translation>Conectar ao Facebook</translation>
    </message>
    <message id="facebook_sign_out">
        <source>Log out of Facebook</source>
        <translation>Sair do Facebook</translation>
    </message>
    <message id="help">
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message id="rate_app">
        <source>Rate This App</source>
        <translation>Avaliar o app</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message id="logout_question">
        <source>Do you really want to log out?</source>
        <translation>Deseja mesmo sair da conta?</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="help_got_it">
        <source>Got it</source>
        <translation>Entendi</translation>
    </message>
    <message id="rate_title">
        <source>Enjoying Zandrel Pad?</source>
        <translation>Está gostando do Zandrel Pad?</translation>
    </message>
    <message id="rate_message">
        <source>If you like the app, please take a moment to rate it. Thank you for your support!</source>
        <translation>Se você gosta do app, reserve um momento para avaliá-lo. Obrigado pelo apoio!</translation>
    </message>
    <message id="rate_now">
        <source>Rate Now</source>
        <translation>Avaliar agora</translation>
    </message>
    <message id="rate_later">
        <source>Remind Me Later</source>
        <translation>Lembrar mais tarde</translation>
    </message>
    <message id="rate_no_thanks">
        <source>No, Thanks</source>
        <translation>Não, obrigado</translation>
    </message>
    <message id="save_panel_title">
        <source>Post to Zandrel Gallery</source>
        <translation>Publicar na galeria do Zandrel</translation>
    </message>
    <message id="explore_option">
        <source>Show in Explore</source>
        <translation>Mostrar em Explorar</translation>
    </message>
    <message id="post">
        <source>Post</source>
        <translation>Publicar</translation>
    </message>
    <message id="posting_photo">
        <source>Posting your photo...</source>
        <translation>Publicando sua foto...</translation>
    </message>
    <message id="post_success">
        <source>Your photo is posted to your gallery.</source>
        <translation>Sua foto foi publicada na sua galeria.</translation>
    </message>
    <message id="post_error">
        <source>Your photo could not be posted. Please try again later.</source>
        <translation>Não foi possível publicar sua foto. Tente novamente mais tarde.</translation>
    </message>
    <message id="email">
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message id="sign_in">
        <source>Sign In</source>
        <translation>Entrar</translation>
    </message>
    <message id="create_account">
        <source>Create Account</source>
        <translation>Criar conta</translation>
    </message>
    <message id="user_name">
        <source>User name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message id="register">
        <source>Register</source>
        <translation>Cadastrar</translation>
    </message>
    <message id="back_to_sign_in">
        <source>Back to Sign In</source>
        <translation>Voltar para o login</translation>
    </message>
    <message id="sign_in_with_facebook">
        <source>Sign in with Facebook</source>
        <translation>Entrar com o Facebook</translation>
    </message>
    <message id="choose_user_name">
        <source>Choose your user name</source>
        <translation>Escolha seu nome de usuário</translation>
    </message>
    <message id="or">
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message id="facebook_connecting">
        <source>Connecting to Facebook...</source>
        <translation>Conectando ao Facebook...</translation>
    </message>
    <message id="facebook_photos">
        <source>Facebook Photos</source>
        <translation>Fotos do Facebook</translation>
    </message>
    <message id="choose_album">
        <source>Choose Album</source>
        <translation>Escolher álbum</translation>
    </message>
    <message id="no_photos_in_album">
        <source>There are no photos in this album.</source>
        <translation>Este álbum não tem fotos.</translation>
    </message>
</context>
</TS>
