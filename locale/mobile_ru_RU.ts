<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="applying_changes">
        <source>Applying changes...</source>
        <translation>Применение изменений...</translation>
    </message>
    <message id="applying_effect">
        <source>Applying effect...</source>
        <translation>Применение эффекта...</translation>
    </message>
    <message id="changes_are_applied">
        <source>Changes are applied</source>
        <translation>Изменения применены</translation>
    </message>
    <message id="email_and_password_is_incorrect">
        <source>E-mail or password is incorrect.</source>
        <translation>Неверный адрес электронной почты или пароль.</translation>
    </message>
    <message id="email_is_being_used">
        <source>This e-mail address is already in use.</source>
        <translation>Этот адрес электронной почты уже используется.</translation>
    </message>
    <message id="enter_a_title">
        <source>Enter a title</source>
        <translation>Введите название</translation>
    </message>
    <message id="enter_tags">
        <source>Enter tags</source>
        <translation>Введите теги</translation>
    </message>
    <message id="error_try_again">
        <source>Something went wrong. Please try again.</source>
        <translation>Произошла ошибка. Попробуйте ещё раз.</translation>
    </message>
    <message id="invalid_email">
        <source>Please enter a valid e-mail address.</source>
        <translation>Введите действительный адрес электронной почты.</translation>
    </message>
    <message id="name_tag_should">
        <source>Please enter a title and tags of at least 3 characters.</source>
        <translation>Введите название и теги длиной не менее 3 символов.</translation>
    </message>
    <message id="password_min_chars">
        <source>Password must be at least 6 characters.</source>
        <translation>Пароль должен содержать не менее 6 символов.</translation>
    </message>
    <message id="please_check_your_internet_connection">
        <source>Please check your internet connection.</source>
        <translation>Проверьте подключение к Интернету.</translation>
    </message>
    <message id="please_wait">
        <source>Please wait...</source>
        <translation>Пожалуйста, подождите...</translation>
    </message>
    <message id="preparing_image">
        <source>Preparing image...</source>
        <translation>Подготовка изображения...</translation>
    </message>
    <message id="preparing_thumbs">
        <source>Preparing thumbnails...</source>
        <translation>Подготовка миниатюр...</translation>
    </message>
    <message id="saving_image">
        <source>Saving image...</source>
        <translation>Сохранение изображения...</translation>
    </message>
    <message id="succesfully_logged_out">
        <source>Successfully logged out</source>
        <translation>Вы вышли из аккаунта</translation>
    </message>
    <message id="username_is_being_used">
        <source>This user name is already taken.</source>
        <translation>Это имя пользователя уже занято.</translation>
    </message>
    <message id="username_min_chars">
        <source>User name must be at least 5 characters.</source>
        <translation>Имя пользователя должно содержать не менее 5 символов.</translation>
    </message>
    <message id="mode_edit">
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message id="mode_effect">
        <source>Effect</source>
        <translation>Эффекты</translation>
    </message>
    <message id="mode_frame">
        <source>Frame</source>
        <translation>Рамки</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message id="new_photo">
        <source>New Photo</source>
        <translation>Новое фото</translation>
    </message>
    <message id="photo_library">
        <source>Photo Library</source>
        <translation>Фототека</translation>
    </message>
    <message id="camera">
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message id="facebook_albums">
        <source>Facebook Albums</source>
        <translation>Альбомы Facebook</translation>
    </message>
    <message id="apply">
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>История</translation>
    </message>
    <message id="history_original">
        <source>Original Photo</source>
        <translation>Исходное фото</translation>
    </message>
    <message id="history_upload">
        <source>Imported Photo</source>
        <translation>Импортированное фото</translation>
    </message>
    <message id="history_edit">
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message id="history_effect">
        <source>Effect</source>
        <translation>Эффект</translation>
    </message>
    <message id="history_frame">
        <source>Frame</source>
        <translation>Рамка</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message id="save_to_device">
        <source>Save to Device</source>
        <translation>Сохранить на устройство</translation>
    </message>
    <message id="save_to_zandrel">
        <source>Post to Zandrel</source>
        <translation>Опубликовать в Zandrel</translation>
    </message>
    <message id="share_on_facebook">
        <source>Share on Facebook</source>
        <translation>Поделиться в Facebook</translation>
    </message>
    <message id="slider_amount">
        <source>Amount</source>
        <translation>Сила</translation>
    </message>
    <message id="slider_position">
        <source>Position</source>
        <translation>Положение</translation>
    </message>
    <message id="flip_vertical">
        <source>Flip Vertical</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message id="flip_horizontal">
        <source>Flip Horizontal</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message id="crop_free">
        <source>Free</source>
        <translation>Свободно</translation>
    </message>
    <message id="crop_square">
        <source>Square</source>
        <translation>Квадрат</translation>
    </message>
    <message id="crop_golden">
        <source>Golden Ratio</source>
        <translation>Золотое сечение</translation>
    </message>
    <message id="tool_rotate">
        <source>Rotate</source>
        <translation>Поворот</translation>
    </message>
    <message id="tool_straighten">
        <source>Straighten</source>
        <translation>Выравнивание</translation>
    </message>
    <message id="tool_crop">
        <source>Crop</source>
        <translation>Обрезка</translation>
    </message>
    <message id="tool_beautify">
        <source>Beautify</source>
        <translation>Улучшение</translation>
    </message>
    <message id="tool_brightness">
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message id="tool_contrast">
        <source>Contrast</source>
        <translation>Контраст</translation>
    </message>
    <message id="tool_fill_light">
        <source>Fill Light</source>
        <translation>Подсветка</translation>
    </message>
    <message id="tool_exposure">
        <source>Exposure</source>
        <translation>Экспозиция</translation>
    </message>
    <message id="tool_hue">
        <source>Hue</source>
        <translation>Оттенок</translation>
    </message>
    <message id="tool_saturation">
        <source>Saturation</source>
        <translation>Насыщенность</translation>
    </message>
    <message id="tool_temperature">
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message id="tool_sharpen">
        <source>Sharpen</source>
        <translation>Резкость</translation>
    </message>
    <message id="tool_smart_sharpen">
        <source>Smart Sharpen</source>
        <translation>Умная резкость</translation>
    </message>
    <message id="tool_blur">
        <source>Blur</source>
        <translation>Размытие</translation>
    </message>
    <message id="tool_color">
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message id="tool_matte">
        <source>Matte</source>
        <translation>Матовость</translation>
    </message>
    <message id="tool_vignette">
        <source>Vignette</source>
        <translation>Виньетка</translation>
    </message>
    <message id="heading_account">
        <source>Accounts</source>
        <translation>Аккаунты</translation>
    </message>
    <message id="heading_language">
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message id="heading_resolution">
        <source>Photo Size</source>
        <translation>Размер фото</translation>
    </message>
    <message id="heading_rating">
        <source>Help &amp; Rating</source>
        <translation>Помощь и оценка</translation>
    </message>
    <message id="zandrel_sign_in">
        <source>Sign in to Zandrel</source>
        <translation>Войти в Zandrel</translation>
    </message>
    <message id="zandrel_sign_out">
        <source>Log out of Zandrel</source>
        <translation>Выйти из Zandrel</translation>
    </message>
    <message id="facebook_sign_in">
        <source>Connect to Facebook</source>
        <translation>Подключить Facebook</translation>
    </message>
    <message id="facebook_sign_out">
        <source>Log out of Facebook</source>
        <translation>Выйти из Facebook</translation>
    </message>
    <message id="help">
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message id="rate_app">
        <source>Rate This App</source>
        <translation>Оценить приложение</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message id="logout_question">
        <source>Do you really want to log out?</source>
        <translation>Вы действительно хотите выйти?</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message id="help_got_it">
        <source>Got it</source>
        <translation>Понятно</translation>
    </message>
    <message id="rate_title">
        <source>Enjoying Zandrel Pad?</source>
        <translation>Нравится Zandrel Pad?</translation>
    </message>
    <message id="rate_message">
        <source>If you like the app, please take a moment to rate it. Thank you for your support!</source>
        <translation>Если вам нравится приложение, пожалуйста, оцените его. Спасибо за поддержку!</translation>
    </message>
    <message id="rate_now">
        <source>Rate Now</source>
        <translation>Оценить</translation>
    </message>
    <message id="rate_later">
        <source>Remind Me Later</source>
        <translation>Напомнить позже</translation>
    </message>
    <message id="rate_no_thanks">
        <source>No, Thanks</source>
        <translation>Нет, спасибо</translation>
    </message>
    <message id="save_panel_title">
        <source>Post to Zandrel Gallery</source>
        <translation>Опубликовать в галерее Zandrel</translation>
    </message>
    <message id="explore_option">
        <source>Show in Explore</source>
        <translation>Показать в разделе «Обзор»</translation>
    </message>
    <message id="post">
        <source>Post</source>
        <translation>Опубликовать</translation>
    </message>
    <message id="posting_photo">
        <source>Posting your photo...</source>
        <translation>Публикация фото...</translation>
    </message>
    <message id="post_success">
        <source>Your photo is posted to your gallery.</source>
        <translation>Фото опубликовано в вашей галерее.</translation>
    </message>
    <message id="post_error">
        <source>Your photo could not be posted. Please try again later.</source>
        <translation>Не удалось опубликовать фото. Попробуйте позже.</translation>
    </message>
    <message id="email">
        <source>E-mail</source>
        <translation>Эл. почта</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message id="sign_in">
        <source>Sign In</source>
        <translation>Войти</translation>
    </message>
    <message id="create_account">
        <source>Create Account</source>
        <translation>Создать аккаунт</translation>
    </message>
    <message id="user_name">
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message id="register">
        <source>Register</source>
        <translation>Зарегистрироваться</translation>
    </message>
    <message id="back_to_sign_in">
        <source>Back to Sign In</source>
        <translation>Назад ко входу</translation>
    </message>
    <message id="sign_in_with_facebook">
        <source>Sign in with Facebook</source>
        <translation>Войти через Facebook</translation>
    </message>
    <message id="choose_user_name">
        <source>Choose your user name</source>
        <translation>Выберите имя пользователя</translation>
    </message>
    <message id="or">
        <source>or</source>
        <translation>или</translation>
    </message>
    <message id="facebook_connecting">
        <source>Connecting to Facebook...</source>
        <translation>Подключение к Facebook...</translation>
    </message>
    <message id="facebook_photos">
        <source>Facebook Photos</source>
        <translation>Фото из Facebook</translation>
    </message>
    <message id="choose_album">
        <source>Choose Album</source>
        <translation>Выбрать альбом</translation>
    </message>
    <message id="no_photos_in_album">
        <source>There are no photos in this album.</source>
        <translation>В этом альбоме нет фотографий.</translation>
    </message>
</context>
</TS>
