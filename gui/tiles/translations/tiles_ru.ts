<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CZT_Gui_Control_App_Dimmer_PM</name>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Отображение</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Frame</name>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>3D Rahmen</source>
        <translation>3D-рамка</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Рамка</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Schalter</name>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Schrift aus</source>
        <translation>Шрифт выкл.</translation>
    </message>
    <message>
        <source>Schrift ein</source>
        <translation>Шрифт вкл.</translation>
    </message>
    <message>
        <source>Hintergrund aus</source>
        <translation>Фон выкл.</translation>
    </message>
    <message>
        <source>Hintergrund ein</source>
        <translation>Фон вкл.</translation>
    </message>
    <message>
        <source>Text aus</source>
        <translation>Текст выкл.</translation>
    </message>
    <message>
        <source>Text ein</source>
        <translation>Текст вкл.</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Wert aus</source>
        <translation>Значение выкл.</translation>
    </message>
    <message>
        <source>Wert ein</source>
        <translation>Значение вкл.</translation>
    </message>
    <message>
        <source>Funktion</source>
        <translation>Функция</translation>
    </message>
    <message>
        <source>RM ignorieren</source>
        <translation>Игнорировать обратную связь</translation>
    </message>
    <message>
        <source>RM getrennt</source>
        <translation>Обратная связь отдельно</translation>
    </message>
    <message>
        <source>Umschalten Toggeln</source>
        <translation>Переключение</translation>
    </message>
    <message>
        <source>Umschalten Ein/Aus Wert</source>
        <translation>Переключение значений вкл./выкл.</translation>
    </message>
    <message>
        <source>Nur Ein Wert</source>
        <translation>Только значение вкл.</translation>
    </message>
    <message>
        <source>Taster</source>
        <translation>Кнопка</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Wert RM</source>
        <translation>Значение обратной связи</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>Schalter</source>
        <translation>Выключатель</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Значок</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Seitenwechsel</name>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Hintergrund aus</source>
        <translation>Фон выкл.</translation>
    </message>
    <message>
        <source>Hintergrund ein</source>
        <translation>Фон вкл.</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Значок</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>Pin (nur 4 stellig)</source>
        <translation>PIN (только 4 цифры)</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Коэффициент</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Falsches Passwort</source>
        <translation>Неверный пароль</translation>
    </message>
    <message>
        <source>Zielseite</source>
        <translation>Целевая страница</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Отображение</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Text</name>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Отображение</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Value</name>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Breite Wert</source>
        <translation>Ширина значения</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Коэффициент</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Отображение</translation>
    </message>
</context>
<context>
    <name>ZT_Page_Target_Menu</name>
    <message>
        <source>Seite</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>Seitentitel übernehmen</source>
        <translation>Взять заголовок страницы</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Popup_Hausstatus_Base</name>
    <message>
        <source>Einstellungen</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Popup_Keyboard_10</name>
    <message>
        <source>Eingabe</source>
        <translation>Ввод</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Popup_Keyboard_Clock</name>
    <message>
        <source>Wochenuhr</source>
        <translation>Недельный таймер</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Popup_Keyboard_LineEdit</name>
    <message>
        <source>Eingabe</source>
        <translation>Ввод</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Popup_Keyboard_Pin</name>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Falsches Passwort</source>
        <translation>Неверный пароль</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Popup_Keyboard_Weekdays</name>
    <message>
        <source>Wochentage</source>
        <translation>Дни недели</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>Пн</translation>
    </message>
    <message>
        <source>Di</source>
        <translation>Вт</translation>
    </message>
    <message>
        <source>Mi</source>
        <translation>Ср</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Чт</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Пт</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Сб</translation>
    </message>
    <message>
        <source>So</source>
        <translation>Вс</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Popup_MsgBox_Ok</name>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Popup_MsgBox_YesNo</name>
    <message>
        <source>Ja</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Нет</translation>
    </message>
</context>
</TS>
