<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CZT_Gui_Control_Label_Var_Text</name>
    <message>
        <source>Rahmenbreite</source>
        <translation>Frame width</translation>
    </message>
    <message>
        <source>Text undefiniert</source>
        <translation>Undefined text</translation>
    </message>
    <message>
        <source>Hintergrund Standard</source>
        <translation>Default background</translation>
    </message>
    <message>
        <source>Schrift/Linie Standard</source>
        <translation>Default text/line</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Text/Status</source>
        <translation>Text/status</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Image</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Rahmen außen</source>
        <translation>Outer frame</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Text/line</translation>
    </message>
    <message>
        <source>Grafik</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Proportional</source>
        <translation>Keep aspect ratio</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Image_OnOff</name>
    <message>
        <source>Text AUS</source>
        <translation>Text OFF</translation>
    </message>
    <message>
        <source>Text EIN</source>
        <translation>Text ON</translation>
    </message>
    <message>
        <source>Rahmenbreite</source>
        <translation>Frame width</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Text/line</translation>
    </message>
    <message>
        <source>Grafik AUS</source>
        <translation>Image OFF</translation>
    </message>
    <message>
        <source>Grafik EIN</source>
        <translation>Image ON</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Proportional</source>
        <translation>Keep aspect ratio</translation>
    </message>
    <message>
        <source>UpdateOk</source>
        <translation>UpdateOk</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Grafik/Status</source>
        <translation>Image/status</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Form</name>
    <message>
        <source>Form</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Wert ein</source>
        <translation>Value on</translation>
    </message>
    <message>
        <source>Wert aus</source>
        <translation>Value off</translation>
    </message>
    <message>
        <source>Text anzeigen</source>
        <translation>Show text</translation>
    </message>
    <message>
        <source>Bedienung</source>
        <translation>Operable</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation>Corner radius</translation>
    </message>
    <message>
        <source>Hintergrund aus</source>
        <translation>Background off</translation>
    </message>
    <message>
        <source>Hintergrund ein</source>
        <translation>Background on</translation>
    </message>
    <message>
        <source>Linie aus</source>
        <translation>Line off</translation>
    </message>
    <message>
        <source>Linie ein</source>
        <translation>Line on</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Linie horizontal</source>
        <translation>Horizontal line</translation>
    </message>
    <message>
        <source>Linie vertikal</source>
        <translation>Vertical line</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Dreieck</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Pfeil</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>Dreieck/Kreis</source>
        <translation>Triangle/circle</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Wert RM</source>
        <translation>Value feedback</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
</context>
<context>
    <name>ZT_Classic_Placement</name>
    <message>
        <source>Links</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Zentriert</source>
        <translation>Centred</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Bottom</translation>
    </message>
</context>
</TS>
