<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CZT_Gui_Control_App_IP_Cam</name>
    <message>
        <source>Bild Strecken</source>
        <translation>Bild Strecken</translation>
    </message>
    <message>
        <source>Popup anzeigen</source>
        <translation>Popup anzeigen</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Hintergrund</translation>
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
        <translation>Info anzeigen</translation>
    </message>
    <message>
        <source>Freigabe invertieren</source>
        <translation>Freigabe invertieren</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Status Icon</source>
        <translation>Status Icon</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Kamera</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_IP_Cam_Popup</name>
    <message>
        <source>Kamera</source>
        <translation>Kamera</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Scene</name>
    <message>
        <source>Speichern anzeigen</source>
        <translation>Speichern anzeigen</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hintergrund ein</source>
        <translation>Hintergrund ein</translation>
    </message>
    <message>
        <source>Hintergrund aus</source>
        <translation>Hintergrund aus</translation>
    </message>
    <message>
        <source>Schrift aus</source>
        <translation>Schrift aus</translation>
    </message>
    <message>
        <source>Schrift ein</source>
        <translation>Schrift ein</translation>
    </message>
    <message>
        <source>GUID</source>
        <translation>GUID</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Wert anzeigen</source>
        <translation>Wert anzeigen</translation>
    </message>
    <message>
        <source>Wert ändern</source>
        <translation>Wert ändern</translation>
    </message>
    <message>
        <source>Name aus Szene übernehmen</source>
        <translation>Name aus Szene übernehmen</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Keine Szene verknüpft!</source>
        <translation>Keine Szene verknüpft!</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Steuerung</source>
        <translation>Keine Verbindung zur Steuerung</translation>
    </message>
    <message>
        <source>Szene gespeichert!</source>
        <translation>Szene gespeichert!</translation>
    </message>
    <message>
        <source>Szene lernen?</source>
        <translation>Szene lernen?</translation>
    </message>
    <message>
        <source>Szene</source>
        <translation>Szene</translation>
    </message>
    <message>
        <source>Läuft...</source>
        <translation>Läuft...</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Lernen</source>
        <translation>Lernen</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Scene_Popup</name>
    <message>
        <source>Keine Szene verknüpft!</source>
        <translation>Keine Szene verknüpft!</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Steuerung</source>
        <translation>Keine Verbindung zur Steuerung</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Lernen</source>
        <translation>Lernen</translation>
    </message>
</context>
</TS>
