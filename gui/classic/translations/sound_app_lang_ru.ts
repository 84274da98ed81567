<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CZT_Gui_Control_Button_Sound</name>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Внешний вид</translation>
    </message>
    <message>
        <source>Grafik</source>
        <translation>Изображение</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Button_Startapp</name>
    <message>
        <source>Darstellung</source>
        <translation>Внешний вид</translation>
    </message>
    <message>
        <source>Fehler beim Aufruf der Url</source>
        <translation>Ошибка при открытии URL</translation>
    </message>
    <message>
        <source>Grafik</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Программа</translation>
    </message>
    <message>
        <source>Programm Allgemein</source>
        <translation>Программа общая</translation>
    </message>
    <message>
        <source>Programm Android</source>
        <translation>Программа Android</translation>
    </message>
    <message>
        <source>Programm IOs</source>
        <translation>Программа iOS</translation>
    </message>
    <message>
        <source>Programm Windows</source>
        <translation>Программа Windows</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Button_Trigger</name>
    <message>
        <source>Fallende Flanke</source>
        <translation>Задний фронт</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Jedem Telegramm</source>
        <translation>Каждая телеграмма</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Linie außen</source>
        <translation>Внешняя линия</translation>
    </message>
    <message>
        <source>Schaltadresse</source>
        <translation>Адрес переключения</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Seite wechseln</source>
        <translation>Сменить страницу</translation>
    </message>
    <message>
        <source>Steigende Flanke</source>
        <translation>Передний фронт</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Триггер</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_MJPEG</name>
    <message>
        <source>Darstellung</source>
        <translation>Внешний вид</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Шрифт/линия</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Url</source>
        <translation>URL</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Sprachumschaltung</name>
    <message>
        <source>Darstellung</source>
        <translation>Внешний вид</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Значок</translation>
    </message>
    <message>
        <source>Keine benutzerdefinierten Sprachen angelegt. Legen Sie unter Bearbeiten - Benutzerdefinierte Sprachen - neue Sprachen an.</source>
        <translation>Пользовательские языки не созданы. Создайте новые языки в меню Правка - Пользовательские языки.</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Всплывающее окно</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Шрифт/линия</translation>
    </message>
    <message>
        <source>Sprachumschaltung</source>
        <translation>Переключение языка</translation>
    </message>
    <message>
        <source>Titelleiste</source>
        <translation>Строка заголовка</translation>
    </message>
    <message>
        <source>Umschaltung</source>
        <translation>Переключение</translation>
    </message>
    <message>
        <source>Überschrift</source>
        <translation>Заголовок</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Sprachumschaltung_Popup_Opt</name>
    <message>
        <source>Beenden</source>
        <translation>Закрыть</translation>
    </message>
</context>
</TS>
