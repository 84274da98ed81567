<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CZT_Gui_Control_Alarmanzeige</name>
    <message>
        <source>Alarm Anzahl</source>
        <translation>Alarm count</translation>
    </message>
    <message>
        <source>Alarm Status</source>
        <translation>Alarm status</translation>
    </message>
    <message>
        <source>Alarm anstehend</source>
        <translation>Alarm pending</translation>
    </message>
    <message>
        <source>Alarm war anstehend</source>
        <translation>Alarm was pending</translation>
    </message>
    <message>
        <source>Alarme</source>
        <translation>Alarms</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Anzahl anzeigen</source>
        <translation>Show count</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Kein Alarm</source>
        <translation>No alarm</translation>
    </message>
    <message>
        <source>Keine Logiken von Typ Alarmanzeige vorhanden. Legen Sie zuerst Logiken vom Typ Alarmanzeige an um diese dann mit Bedienelemente zu verknüpfen.</source>
        <translation>There are no logic blocks of the type alarm display. First create logic blocks of the type alarm display so that you can link them with controls.</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message>
        <source>Reset Alarm</source>
        <translation>Reset alarm</translation>
    </message>
    <message>
        <source>Reset Zähler</source>
        <translation>Reset counter</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Text/line</translation>
    </message>
    <message>
        <source>Seite wechseln</source>
        <translation>Change page</translation>
    </message>
    <message>
        <source>Titelleiste</source>
        <translation>Title bar</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Überschrift</source>
        <translation>Heading</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Alarmanzeige_Popup_Opt</name>
    <message>
        <source>Alarm Rücksetzen</source>
        <translation>Reset alarm</translation>
    </message>
    <message>
        <source>Alarm Zähler Rücksetzen</source>
        <translation>Reset alarm counter</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_IP_Cam_Snapshot</name>
    <message>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Aurichtung</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Bild Strecken</source>
        <translation>Stretch image</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>GUID</source>
        <translation>GUID</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icon</translation>
    </message>
    <message>
        <source>Keine Logiken von Typ IP Can Snapshot vorhanden. Legen Sie zuerst Logiken vom Typ IP Can Snapshot an um diese dann mit Bedienelemente zu verknüpfen.</source>
        <translation>There are no logic blocks of the type IP cam snapshot. First create logic blocks of the type IP cam snapshot so that you can link them with controls.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_IP_Cam_Snapshot_Popup</name>
    <message>
        <source>Beenden</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Emfange</source>
        <translation>Receiving</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Steuerung</source>
        <translation>No connection to the controller</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Logic_Param</name>
    <message>
        <source>Breite Text</source>
        <translation>Text width</translation>
    </message>
    <message>
        <source>Buttons anzeigen</source>
        <translation>Show buttons</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Hintergrund innen</source>
        <translation>Inner background</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Num Param</source>
        <translation>Parameter no.</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Schrift außen</source>
        <translation>Outer text</translation>
    </message>
    <message>
        <source>Schrift innen</source>
        <translation>Inner text</translation>
    </message>
    <message>
        <source>Schrittweite</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Text anzeigen</source>
        <translation>Show text</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Überschrift</source>
        <translation>Heading</translation>
    </message>
</context>
</TS>
