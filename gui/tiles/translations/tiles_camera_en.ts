<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CZT_Gui_Control_App_IP_Cam</name>
    <message>
        <source>Bild Strecken</source>
        <translation>Stretch picture</translation>
    </message>
    <message>
        <source>Popup anzeigen</source>
        <translation>Show popup</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Interval in s</source>
        <translation>Interval in s</translation>
    </message>
    <message>
        <source>GUID</source>
        <translation>GUID</translation>
    </message>
    <message>
        <source>Info anzeigen</source>
        <translation>Show info</translation>
    </message>
    <message>
        <source>Freigabe invertieren</source>
        <translation>Invert enable</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Status Icon</source>
        <translation>Status icon</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Camera</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_IP_Cam_Popup</name>
    <message>
        <source>Kamera</source>
        <translation>Camera</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Scene</name>
    <message>
        <source>Speichern anzeigen</source>
        <translation>Show learn</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hintergrund ein</source>
        <translation>Background on</translation>
    </message>
    <message>
        <source>Hintergrund aus</source>
        <translation>Background off</translation>
    </message>
    <message>
        <source>Schrift aus</source>
        <translation>Font off</translation>
    </message>
    <message>
        <source>Schrift ein</source>
        <translation>Font on</translation>
    </message>
    <message>
        <source>GUID</source>
        <translation>GUID</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Wert anzeigen</source>
        <translation>Show value</translation>
    </message>
    <message>
        <source>Wert ändern</source>
        <translation>Change value</translation>
    </message>
    <message>
        <source>Name aus Szene übernehmen</source>
        <translation>Take name from scene</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Keine Szene verknüpft!</source>
        <translation>No scene linked!</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Steuerung</source>
        <translation>No connection to the controller</translation>
    </message>
    <message>
        <source>Szene gespeichert!</source>
        <translation>Scene saved!</translation>
    </message>
    <message>
        <source>Szene lernen?</source>
        <translation>Learn scene?</translation>
    </message>
    <message>
        <source>Szene</source>
        <translation>Scene</translation>
    </message>
    <message>
        <source>Läuft...</source>
        <translation>Running...</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Lernen</source>
        <translation>Learn</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Scene_Popup</name>
    <message>
        <source>Keine Szene verknüpft!</source>
        <translation>No scene linked!</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Steuerung</source>
        <translation>No connection to the controller</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Lernen</source>
        <translation>Learn</translation>
    </message>
</context>
</TS>
