<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CZT_Gui_Control_App_Rgb</name>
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
        <source>Automatik</source>
        <translation>Automatik</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Control nicht mit Logik verknüpft. Rechte Maustaste - RGB Logik auswählen um zu verknüpfen.</source>
        <translation>Control nicht mit Logik verknüpft. Rechte Maustaste - RGB Logik auswählen um zu verknüpfen.</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Farbe anzeigen</source>
        <translation>Farbe anzeigen</translation>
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
        <source>Rot</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Schalter Aus</source>
        <translation>Schalter Aus</translation>
    </message>
    <message>
        <source>Schalter Ein</source>
        <translation>Schalter Ein</translation>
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
    <name>CZT_Gui_Control_App_Rgb_Popup_Options</name>
    <message>
        <source>Auswahl Farbe</source>
        <translation>Auswahl Farbe</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Programm start</source>
        <translation>Programm start</translation>
    </message>
    <message>
        <source>Programm stop</source>
        <translation>Programm stop</translation>
    </message>
    <message>
        <source>Zeit Übergang</source>
        <translation>Zeit Übergang</translation>
    </message>
</context>
</TS>
