<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CZT_Gui_Control_App_Rollo_Base</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>RM Vordergrund</source>
        <translation>RM Vordergrund</translation>
    </message>
    <message>
        <source>RM Hintergrund</source>
        <translation>RM Hintergrund</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Kompakt</source>
        <translation>Kompakt</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Zeit KZ ms</source>
        <translation>Zeit KZ ms</translation>
    </message>
    <message>
        <source>Lamelle +/-</source>
        <translation>Lamelle +/-</translation>
    </message>
    <message>
        <source>Bedienung</source>
        <translation>Bedienung</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Rollo</name>
    <message>
        <source>Kurzer Tastendruck</source>
        <translation>Kurzer Tastendruck</translation>
    </message>
    <message>
        <source>Langer Tastendruck</source>
        <translation>Langer Tastendruck</translation>
    </message>
    <message>
        <source>Höhe Wert</source>
        <translation>Höhe Wert</translation>
    </message>
    <message>
        <source>Höhe Wert RM</source>
        <translation>Höhe Wert RM</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Raffstor</name>
    <message>
        <source>Kurzer Tastendruck</source>
        <translation>Kurzer Tastendruck</translation>
    </message>
    <message>
        <source>Langer Tastendruck</source>
        <translation>Langer Tastendruck</translation>
    </message>
    <message>
        <source>Höhe Wert</source>
        <translation>Höhe Wert</translation>
    </message>
    <message>
        <source>Höhe Wert RM</source>
        <translation>Höhe Wert RM</translation>
    </message>
    <message>
        <source>Lamelle Wert</source>
        <translation>Lamelle Wert</translation>
    </message>
    <message>
        <source>Lamelle Wert RM</source>
        <translation>Lamelle Wert RM</translation>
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
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>RM Vordergrund</source>
        <translation>RM Vordergrund</translation>
    </message>
    <message>
        <source>RM Hintergrund</source>
        <translation>RM Hintergrund</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Kompakt</source>
        <translation>Kompakt</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Schrift/Linie</translation>
    </message>
    <message>
        <source>Schritt +/- Anzeige</source>
        <translation>Schritt +/- Anzeige</translation>
    </message>
    <message>
        <source>Schritt +/- Popup</source>
        <translation>Schritt +/- Popup</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Wert RM</source>
        <translation>Wert RM</translation>
    </message>
</context>
</TS>
