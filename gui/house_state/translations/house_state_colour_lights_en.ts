<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CZT_Gui_Control_App_Hausstatus_RGB</name>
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
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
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
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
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
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Titelleiste</source>
        <translation>Title bar</translation>
    </message>
    <message>
        <source>Vordergrund</source>
        <translation>Foreground</translation>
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
        <translation>Colour time</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_RGBW</name>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Hausstatus Byte</source>
        <translation>House state byte</translation>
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
        <source>Keine Logiken von Typ RGBW vorhanden. Legen Sie zuerst Logiken vom Typ RGBW an um diese dann mit Bedienelemente zu verknüpfen.</source>
        <translation>No logics of type RGBW present. First create logics of type RGBW, then link them with controls.</translation>
    </message>
    <message>
        <source>Kurzer Klick</source>
        <translation>Short click</translation>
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
        <translation>Red</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Text/line</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Titelleiste</source>
        <translation>Title bar</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Weißkanal darstellen</source>
        <translation>Show white channel</translation>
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
