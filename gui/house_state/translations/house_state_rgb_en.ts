<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CZT_Gui_Control_App_Rgb</name>
    <message>
        <source>Ablauf Start</source>
        <translation>Sequence start</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Anzahl Farben</source>
        <translation>Number of colours</translation>
    </message>
    <message>
        <source>Automatik</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Control nicht mit Logik verknüpft. Rechte Maustaste - RGB Logik auswählen um zu verknüpfen.</source>
        <translation>Control not linked to a logic. Right mouse button - choose an RGB logic to link it.</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Farbe anzeigen</source>
        <translation>Show colour</translation>
    </message>
    <message>
        <source>Farbe laden</source>
        <translation>Load colour</translation>
    </message>
    <message>
        <source>Farbe speichern</source>
        <translation>Store colour</translation>
    </message>
    <message>
        <source>Farbnummer</source>
        <translation>Colour number</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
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
        <source>Keine Logiken von Typ RGB vorhanden. Legen Sie zuerst Logiken vom Typ RGBW an um diese dann mit Bedienelemente zu verknüpfen.</source>
        <translation>No logics of type RGB present. First create logics of type RGBW, then link them with controls.</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Schalter Aus</source>
        <translation>Switch off</translation>
    </message>
    <message>
        <source>Schalter Ein</source>
        <translation>Switch on</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Weißkanal</source>
        <translation>White channel</translation>
    </message>
    <message>
        <source>Zeit Farbe</source>
        <translation>Time per colour</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Rgb_Popup_Options</name>
    <message>
        <source>Auswahl Farbe</source>
        <translation>Choose colour</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Programm start</source>
        <translation>Start programme</translation>
    </message>
    <message>
        <source>Programm stop</source>
        <translation>Stop programme</translation>
    </message>
    <message>
        <source>Zeit Übergang</source>
        <translation>Transition time</translation>
    </message>
</context>
</TS>
