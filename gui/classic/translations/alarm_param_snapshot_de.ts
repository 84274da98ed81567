<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CZT_Gui_Control_Alarmanzeige</name>
    <message>
        <source>Alarm Anzahl</source>
        <translation>Alarm Anzahl</translation>
    </message>
    <message>
        <source>Alarm Status</source>
        <translation>Alarm Status</translation>
    </message>
    <message>
        <source>Alarm anstehend</source>
        <translation>Alarm anstehend</translation>
    </message>
    <message>
        <source>Alarm war anstehend</source>
        <translation>Alarm war anstehend</translation>
    </message>
    <message>
        <source>Alarme</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Anzahl anzeigen</source>
        <translation>Anzahl anzeigen</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Kein Alarm</source>
        <translation>Kein Alarm</translation>
    </message>
    <message>
        <source>Keine Logiken von Typ Alarmanzeige vorhanden. Legen Sie zuerst Logiken vom Typ Alarmanzeige an um diese dann mit Bedienelemente zu verknüpfen.</source>
        <translation>Keine Logiken von Typ Alarmanzeige vorhanden. Legen Sie zuerst Logiken vom Typ Alarmanzeige an um diese dann mit Bedienelemente zu verknüpfen.</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Pin</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message>
        <source>Reset Alarm</source>
        <translation>Reset Alarm</translation>
    </message>
    <message>
        <source>Reset Zähler</source>
        <translation>Reset Zähler</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Schrift/Linie</translation>
    </message>
    <message>
        <source>Seite wechseln</source>
        <translation>Seite wechseln</translation>
    </message>
    <message>
        <source>Titelleiste</source>
        <translation>Titelleiste</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Überschrift</source>
        <translation>Überschrift</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Alarmanzeige_Popup_Opt</name>
    <message>
        <source>Alarm Rücksetzen</source>
        <translation>Alarm Rücksetzen</translation>
    </message>
    <message>
        <source>Alarm Zähler Rücksetzen</source>
        <translation>Alarm Zähler Rücksetzen</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_IP_Cam_Snapshot</name>
    <message>
        <source>Anzahl</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Aurichtung</source>
        <translation>Aurichtung</translation>
    </message>
    <message>
        <source>Bild Strecken</source>
        <translation>Bild Strecken</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>GUID</source>
        <translation>GUID</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icon</translation>
    </message>
    <message>
        <source>Keine Logiken von Typ IP Can Snapshot vorhanden. Legen Sie zuerst Logiken vom Typ IP Can Snapshot an um diese dann mit Bedienelemente zu verknüpfen.</source>
        <translation>Keine Logiken von Typ IP Can Snapshot vorhanden. Legen Sie zuerst Logiken vom Typ IP Can Snapshot an um diese dann mit Bedienelemente zu verknüpfen.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Schrift</translation>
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
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Emfange</source>
        <translation>Emfange</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Steuerung</source>
        <translation>Keine Verbindung zur Steuerung</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Logic_Param</name>
    <message>
        <source>Breite Text</source>
        <translation>Breite Text</translation>
    </message>
    <message>
        <source>Buttons anzeigen</source>
        <translation>Buttons anzeigen</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Faktor</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Hintergrund innen</source>
        <translation>Hintergrund innen</translation>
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
        <translation>Num Param</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Schrift außen</source>
        <translation>Schrift außen</translation>
    </message>
    <message>
        <source>Schrift innen</source>
        <translation>Schrift innen</translation>
    </message>
    <message>
        <source>Schrittweite</source>
        <translation>Schrittweite</translation>
    </message>
    <message>
        <source>Text anzeigen</source>
        <translation>Text anzeigen</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Überschrift</source>
        <translation>Überschrift</translation>
    </message>
</context>
</TS>
