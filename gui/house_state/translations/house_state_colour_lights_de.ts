<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CZT_Gui_Control_App_Hausstatus_RGB</name>
    <message>
        <source>Ablauf Start</source>
        <translation>Ablauf Start</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Anzahl Farben</source>
        <translation>Anzahl Farben</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Farbe laden</source>
        <translation>Farbe laden</translation>
    </message>
    <message>
        <source>Farbe speichern</source>
        <translation>Farbe speichern</translation>
    </message>
    <message>
        <source>Farbnummer</source>
        <translation>Farbnummer</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Grün</translation>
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
        <source>Keine Logiken von Typ RGB vorhanden. Legen Sie zuerst Logiken vom Typ RGBW an um diese dann mit Bedienelemente zu verknüpfen.</source>
        <translation>Keine Logiken von Typ RGB vorhanden. Legen Sie zuerst Logiken vom Typ RGBW an um diese dann mit Bedienelemente zu verknüpfen.</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rot</translation>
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
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Titelleiste</source>
        <translation>Titelleiste</translation>
    </message>
    <message>
        <source>Vordergrund</source>
        <translation>Vordergrund</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Weißkanal</source>
        <translation>Weißkanal</translation>
    </message>
    <message>
        <source>Zeit Farbe</source>
        <translation>Zeit Farbe</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_RGBW</name>
    <message>
        <source>Ansicht</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Hausstatus Byte</source>
        <translation>Hausstatus Byte</translation>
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
        <source>Keine Logiken von Typ RGBW vorhanden. Legen Sie zuerst Logiken vom Typ RGBW an um diese dann mit Bedienelemente zu verknüpfen.</source>
        <translation>Keine Logiken von Typ RGBW vorhanden. Legen Sie zuerst Logiken vom Typ RGBW an um diese dann mit Bedienelemente zu verknüpfen.</translation>
    </message>
    <message>
        <source>Kurzer Klick</source>
        <translation>Kurzer Klick</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Schrift/Linie</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Titelleiste</source>
        <translation>Titelleiste</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Weißkanal darstellen</source>
        <translation>Weißkanal darstellen</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_RGB_Popup</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
