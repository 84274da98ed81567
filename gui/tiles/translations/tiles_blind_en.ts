<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CZT_Gui_Control_App_Rollo_Base</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>RM Vordergrund</source>
        <translation>Feedback foreground</translation>
    </message>
    <message>
        <source>RM Hintergrund</source>
        <translation>Feedback background</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Kompakt</source>
        <translation>Compact</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Zeit KZ ms</source>
        <translation>Short press time ms</translation>
    </message>
    <message>
        <source>Lamelle +/-</source>
        <translation>Slat +/-</translation>
    </message>
    <message>
        <source>Bedienung</source>
        <translation>Operation</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Rollo</name>
    <message>
        <source>Kurzer Tastendruck</source>
        <translation>Short press</translation>
    </message>
    <message>
        <source>Langer Tastendruck</source>
        <translation>Long press</translation>
    </message>
    <message>
        <source>Höhe Wert</source>
        <translation>Height value</translation>
    </message>
    <message>
        <source>Höhe Wert RM</source>
        <translation>Height feedback</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Raffstor</name>
    <message>
        <source>Kurzer Tastendruck</source>
        <translation>Short press</translation>
    </message>
    <message>
        <source>Langer Tastendruck</source>
        <translation>Long press</translation>
    </message>
    <message>
        <source>Höhe Wert</source>
        <translation>Height value</translation>
    </message>
    <message>
        <source>Höhe Wert RM</source>
        <translation>Height feedback</translation>
    </message>
    <message>
        <source>Lamelle Wert</source>
        <translation>Slat value</translation>
    </message>
    <message>
        <source>Lamelle Wert RM</source>
        <translation>Slat feedback</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Dimmer</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>RM Vordergrund</source>
        <translation>Feedback foreground</translation>
    </message>
    <message>
        <source>RM Hintergrund</source>
        <translation>Feedback background</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Kompakt</source>
        <translation>Compact</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Font/line</translation>
    </message>
    <message>
        <source>Schritt +/- Anzeige</source>
        <translation>Step +/- tile</translation>
    </message>
    <message>
        <source>Schritt +/- Popup</source>
        <translation>Step +/- popup</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Wert RM</source>
        <translation>Value feedback</translation>
    </message>
</context>
</TS>
