<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CZT_Gui_Control_App_IP_Cam</name>
    <message>
        <source>Bild Strecken</source>
        <translation>Растянуть изображение</translation>
    </message>
    <message>
        <source>Popup anzeigen</source>
        <translation>Показывать всплывающее окно</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Interval in s</source>
        <translation>Интервал, с</translation>
    </message>
    <message>
        <source>GUID</source>
        <translation>GUID</translation>
    </message>
    <message>
        <source>Info anzeigen</source>
        <translation>Показывать время</translation>
    </message>
    <message>
        <source>Freigabe invertieren</source>
        <translation>Инвертировать разрешение</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Status Icon</source>
        <translation>Значок состояния</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Камера</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_IP_Cam_Popup</name>
    <message>
        <source>Kamera</source>
        <translation>Камера</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Scene</name>
    <message>
        <source>Speichern anzeigen</source>
        <translation>Показывать запоминание</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Hintergrund ein</source>
        <translation>Фон вкл.</translation>
    </message>
    <message>
        <source>Hintergrund aus</source>
        <translation>Фон выкл.</translation>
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
        <source>GUID</source>
        <translation>GUID</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Вид отображения</translation>
    </message>
    <message>
        <source>Wert anzeigen</source>
        <translation>Показывать значение</translation>
    </message>
    <message>
        <source>Wert ändern</source>
        <translation>Изменять значение</translation>
    </message>
    <message>
        <source>Name aus Szene übernehmen</source>
        <translation>Взять имя из сцены</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Keine Szene verknüpft!</source>
        <translation>Сцена не привязана!</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Steuerung</source>
        <translation>Нет связи с контроллером</translation>
    </message>
    <message>
        <source>Szene gespeichert!</source>
        <translation>Сцена сохранена!</translation>
    </message>
    <message>
        <source>Szene lernen?</source>
        <translation>Запомнить сцену?</translation>
    </message>
    <message>
        <source>Szene</source>
        <translation>Сцена</translation>
    </message>
    <message>
        <source>Läuft...</source>
        <translation>Выполняется...</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Lernen</source>
        <translation>Запомнить</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Scene_Popup</name>
    <message>
        <source>Keine Szene verknüpft!</source>
        <translation>Сцена не привязана!</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Steuerung</source>
        <translation>Нет связи с контроллером</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Lernen</source>
        <translation>Запомнить</translation>
    </message>
</context>
</TS>
