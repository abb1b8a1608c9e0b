<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="applying_changes">
        <source>Applying changes...</source>
        <translation>Değişiklikler uygulanıyor...</translation>
    </message>
    <message id="applying_effect">
        <source>Applying effect...</source>
        <translation>Efekt uygulanıyor...</translation>
    </message>
    <message id="changes_are_applied">
        <source>Changes are applied</source>
        <translation>Değişiklikler uygulandı</translation>
    </message>
    <message id="email_and_password_is_incorrect">
        <source>E-mail or password is incorrect.</source>
        <translation>E-posta veya şifre hatalı.</translation>
    </message>
    <message id="email_is_being_used">
        <source>This e-mail address is already in use.</source>
        <translation>Bu e-posta adresi zaten kullanılıyor.</translation>
    </message>
    <message id="enter_a_title">
        <source>Enter a title</source>
        <translation>Bir başlık girin</translation>
    </message>
    <message id="enter_tags">
        <source>Enter tags</source>
        <translation>Etiket girin</translation>
    </message>
    <message id="error_try_again">
        <source>Something went wrong. Please try again.</source>
        <translation>Bir hata oluştu. Lütfen tekrar deneyin.</translation>
    </message>
    <message id="invalid_email">
        <source>Please enter a valid e-mail address.</source>
        <translation>Lütfen geçerli bir e-posta adresi girin.</translation>
    </message>
    <message id="name_tag_should">
        <source>Please enter a title and tags of at least 3 characters.</source>
        <translation>Lütfen bir başlık ve en az 3 karakterlik etiket girin.</translation>
    </message>
    <message id="password_min_chars">
        <source>Password must be at least 6 characters.</source>
        <translation>Şifre en az 6 karakter olmalıdır.</translation>
    </message>
    <message id="please_check_your_internet_connection">
        <source>Please check your internet connection.</source>
        <translation>Lütfen internet bağlantınızı kontrol edin.</translation>
    </message>
    <message id="please_wait">
        <source>Please wait...</source>
        <translation>Lütfen bekleyin...</translation>
    </message>
    <message id="preparing_image">
        <source>Preparing image...</source>
        <translation>Görüntü hazırlanıyor...</translation>
    </message>
    <message id="preparing_thumbs">
        <source>Preparing thumbnails...</source>
        <translation>Küçük resimler hazırlanıyor...</translation>
    </message>
    <message id="saving_image">
        <source>Saving image...</source>
        <translation>Görüntü kaydediliyor...</translation>
    </message>
    <message id="succesfully_logged_out">
        <source>Successfully logged out</source>
        <translation>Çıkış yapıldı</translation>
    </message>
    <message id="username_is_being_used">
        <source>This user name is already taken.</source>
        <translation>Bu kullanıcı adı zaten alınmış.</translation>
    </message>
    <message id="username_min_chars">
        <source>User name must be at least 5 characters.</source>
        <translation>Kullanıcı adı en az 5 karakter olmalıdır.</translation>
    </message>
    <message id="mode_edit">
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message id="mode_effect">
        <source>Effect</source>
        <translation>Efekt</translation>
    </message>
    <message id="mode_frame">
        <source>Frame</source>
        <translation>Çerçeve</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message id="new_photo">
        <source>New Photo</source>
        <translation>Yeni Fotoğraf</translation>
    </message>
    <message id="photo_library">
        <source>Photo Library</source>
        <translation>Fotoğraf Arşivi</translation>
    </message>
    <message id="camera">
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message id="facebook_albums">
        <source>Facebook Albums</source>
        <translation>Facebook Albümleri</translation>
    </message>
    <message id="apply">
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>Geçmiş</translation>
    </message>
    <message id="history_original">
        <source>Original Photo</source>
        <translation>Orijinal Fotoğraf</translation>
    </message>
    <message id="history_upload">
        <source>Imported Photo</source>
        <translation>İçe aktarılan fotoğraf</translation>
    </message>
    <message id="history_edit">
        <source>Edit</source>
        <translation>Düzenleme</translation>
    </message>
    <message id="history_effect">
        <source>Effect</source>
        <translation>Efekt</translation>
    </message>
    <message id="history_frame">
        <source>Frame</source>
        <translation>Çerçeve</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>Dışa Aktar</translation>
    </message>
    <message id="save_to_device">
        <source>Save to Device</source>
        <translation>Cihaza Kaydet</translation>
    </message>
    <message id="save_to_zandrel">
        <source>Post to Zandrel</source>
        <translation>Zandrel'de Paylaş</translation>
    </message>
    <message id="share_on_facebook">
        <source>Share on Facebook</source>
        <translation>Facebook'ta Paylaş</translation>
    </message>
    <message id="slider_amount">
        <source>Amount</source>
        <translation>Miktar</translation>
    </message>
    <message id="slider_position">
        <source>Position</source>
        <translation>Konum</translation>
    </message>
    <message id="flip_vertical">
        <source>Flip Vertical</source>
        <translation>Dikey Çevir</translation>
    </message>
    <message id="flip_horizontal">
        <source>Flip Horizontal</source>
        <translation>Yatay Çevir</translation>
    </message>
    <message id="crop_free">
        <source>Free</source>
        <translation>Serbest</translation>
    </message>
    <message id="crop_square">
        <source>Square</source>
        <translation>Kare</translation>
    </message>
    <message id="crop_golden">
        <source>Golden Ratio</source>
        <translation>Altın Oran</translation>
    </message>
    <message id="tool_rotate">
        <source>Rotate</source>
        <translation>Döndür</translation>
    </message>
    <message id="tool_straighten">
        <source>Straighten</source>
        <translation>Düzelt</translation>
    </message>
    <message id="tool_crop">
        <source>Crop</source>
        <translation>Kırp</translation>
    </message>
    <message id="tool_beautify">
        <source>Beautify</source>
        <translation>Güzelleştir</translation>
    </message>
    <message id="tool_brightness">
        <source>Brightness</source>
        <translation>Parlaklık</translation>
    </message>
    <message id="tool_contrast">
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message id="tool_fill_light">
        <source>Fill Light</source>
        <translation>Dolgu Işığı</translation>
    </message>
    <message id="tool_exposure">
        <source>Exposure</source>
        <translation>Pozlama</translation>
    </message>
    <message id="tool_hue">
        <source>Hue</source>
        <translation>Renk Tonu</translation>
    </message>
    <message id="tool_saturation">
        <source>Saturation</source>
        <translation>Doygunluk</translation>
    </message>
    <message id="tool_temperature">
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message id="tool_sharpen">
        <source>Sharpen</source>
        <translation>Keskinleştir</translation>
    </message>
    <message id="tool_smart_sharpen">
        <source>Smart Sharpen</source>
        <translation>Akıllı Keskinleştirme</translation>
    </message>
    <message id="tool_blur">
        <source>Blur</source>
        <translation>Bulanıklaştır</translation>
    </message>
    <message id="tool_color">
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message id="tool_matte">
        <source>Matte</source>
        <translation>Mat</translation>
    </message>
    <message id="tool_vignette">
        <source>Vignette</source>
        <translation>Vinyet</translation>
    </message>
    <message id="heading_account">
        <source>Accounts</source>
        <translation>Hesaplar</translation>
    </message>
    <message id="heading_language">
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message id="heading_resolution">
        <source>Photo Size</source>
        <translation>Fotoğraf Boyutu</translation>
    </message>
    <message id="heading_rating">
        <source>Help &amp; Rating</source>
        <translation>Yardım ve Değerlendirme</translation>
    </message>
    <message id="zandrel_sign_in">
        <source>Sign in to Zandrel</source>
        <translation>Zandrel'e Giriş Yap</translation>
    </message>
    <message id="zandrel_sign_out">
        <source>Log out of Zandrel</source>
        <translation>Zandrel'den Çıkış Yap</translation>
    </message>
    <message id="facebook_sign_in">
        <source>Connect to Facebook</source>
        <translation>Facebook'a Bağlan</translation>
    </message>
    <message id="facebook_sign_out">
        <source>Log out of Facebook</source>
        <translation>Facebook'tan Çıkış Yap</translation>
    </message>
    <message id="help">
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message id="rate_app">
        <source>Rate This App</source>
        <translation>Uygulamayı Değerlendir</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message id="logout_question">
        <source>Do you really want to log out?</source>
        <translation>Çıkış yapmak istediğinizden emin misiniz?</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message id="help_got_it">
        <source>Got it</source>
        <translation>Anladım</translation>
    </message>
    <message id="rate_title">
        <source>Enjoying Zandrel Pad?</source>
        <translation>Zandrel Pad'i beğendiniz mi?</translation>
    </message>
    <message id="rate_message">
        <source>If you like the app, please take a moment to rate it. Thank you for your support!</source>
        <translation>Uygulamayı beğendiyseniz lütfen bir dakikanızı ayırıp değerlendirin. Desteğiniz için teşekkürler!</translation>
    </message>
    <message id="rate_now">
        <source>Rate Now</source>
        <translation>Şimdi Değerlendir</translation>
    </message>
    <message id="rate_later">
        <source>Remind Me Later</source>
        <translation>Daha Sonra Hatırlat</translation>
    </message>
    <message id="rate_no_thanks">
        <source>No, Thanks</source>
        <translation>Hayır, Teşekkürler</translation>
    </message>
    <message id="save_panel_title">
        <source>Post to Zandrel Gallery</source>
        <translation>Zandrel Galerisinde Paylaş</translation>
    </message>
    <message id="explore_option">
        <source>Show in Explore</source>
        <translation>Keşfet'te Göster</translation>
    </message>
    <message id="post">
        <source>Post</source>
        <translation>Paylaş</translation>
    </message>
    <message id="posting_photo">
        <source>Posting your photo...</source>
        <translation>Fotoğrafınız paylaşılıyor...</translation>
    </message>
    <message id="post_success">
        <source>Your photo is posted to your gallery.</source>
        <translation>Fotoğrafınız galerinizde paylaşıldı.</translation>
    </message>
    <message id="post_error">
        <source>Your photo could not be posted. Please try again later.</source>
        <translation>Fotoğrafınız paylaşılamadı. Lütfen daha sonra tekrar deneyin.</translation>
    </message>
    <message id="email">
        <source>E-mail</source>
        <translation>E-posta</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Şifre</translation>
    </message>
    <message id="sign_in">
        <source>Sign In</source>
        <translation>Giriş Yap</translation>
    </message>
    <message id="create_account">
        <source>Create Account</source>
        <translation>Hesap Oluştur</translation>
    </message>
    <message id="user_name">
        <source>User name</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message id="register">
        <source>Register</source>
        <translation>Kayıt Ol</translation>
    </message>
    <message id="back_to_sign_in">
        <source>Back to Sign In</source>
        <translation>Girişe Dön</translation>
    </message>
    <message id="sign_in_with_facebook">
        <source>Sign in with Facebook</source>
        <translation>Facebook ile Giriş Yap</translation>
    </message>
    <message id="choose_user_name">
        <source>Choose your user name</source>
        <translation>Kullanıcı adınızı seçin</translation>
    </message>
    <message id="or">
        <source>or</source>
        <translation>veya</translation>
    </message>
    <message id="facebook_connecting">
        <source>Connecting to Facebook...</source>
        <translation>Facebook'a bağlanılıyor...</translation>
    </message>
    <message id="facebook_photos">
        <source>Facebook Photos</source>
        <translation>Facebook Fotoğrafları</translation>
    </message>
    <message id="choose_album">
        <source>Choose Album</source>
        <translation>Albüm Seç</translation>
    </message>
    <message id="no_photos_in_album">
        <source>There are no photos in this album.</source>
        <translation>Bu albümde fotoğraf yok.</translation>
    </message>
</context>
</TS>
