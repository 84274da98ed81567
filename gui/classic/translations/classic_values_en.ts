<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CZT_Dlg_Keyboard</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tastatur</source>
        <translation>Keyboard</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Analoganzeige</name>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Linie Farbe</source>
        <translation>Line colour</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font colour</translation>
    </message>
    <message>
        <source>Zeiger</source>
        <translation>Pointer</translation>
    </message>
    <message>
        <source>Linie Stärke</source>
        <translation>Line width</translation>
    </message>
    <message>
        <source>Faktor Schriftgröße Kreis</source>
        <translation>Font size factor dial</translation>
    </message>
    <message>
        <source>Faktor Schriftgröße Text</source>
        <translation>Font size factor text</translation>
    </message>
    <message>
        <source>0-360 Grad</source>
        <translation>0-360 degrees</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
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
</context>
<context>
    <name>CZT_Gui_Control_Edit</name>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Wert RM</source>
        <translation>Value feedback</translation>
    </message>
    <message>
        <source>Werte</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Schrittweite</source>
        <translation>Step</translation>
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
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Überschrift</source>
        <translation>Caption</translation>
    </message>
    <message>
        <source>Breite Text</source>
        <translation>Caption width</translation>
    </message>
    <message>
        <source>Text anzeigen</source>
        <translation>Show caption</translation>
    </message>
    <message>
        <source>Buttons anzeigen</source>
        <translation>Show buttons</translation>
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
        <source>Schrift außen</source>
        <translation>Outer font colour</translation>
    </message>
    <message>
        <source>Schrift innen</source>
        <translation>Inner font colour</translation>
    </message>
    <message>
        <source>Keine Variable verknüpft!</source>
        <translation>No variable linked!</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Fuellstand</name>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Werte</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Linie außen</source>
        <translation>Outer line</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Vordergrund</source>
        <translation>Foreground</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Font/line</translation>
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
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Progress_Base</name>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Werte</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Überschrift</source>
        <translation>Caption</translation>
    </message>
    <message>
        <source>Wert anzeigen</source>
        <translation>Show value</translation>
    </message>
    <message>
        <source>Richtung umkehren</source>
        <translation>Reverse direction</translation>
    </message>
    <message>
        <source>Linie außen</source>
        <translation>Outer line</translation>
    </message>
    <message>
        <source>Hintergrund ein</source>
        <translation>Background on</translation>
    </message>
    <message>
        <source>Hintergrund aus</source>
        <translation>Background off</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font colour</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Line</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Slider_Base</name>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Wert RM</source>
        <translation>Value feedback</translation>
    </message>
    <message>
        <source>Werte</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Schrittweite</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Überschrift</source>
        <translation>Caption</translation>
    </message>
    <message>
        <source>Überschrift anzeigen</source>
        <translation>Show caption</translation>
    </message>
    <message>
        <source>Wert anzeigen</source>
        <translation>Show value</translation>
    </message>
    <message>
        <source>Richtung umkehren</source>
        <translation>Reverse direction</translation>
    </message>
    <message>
        <source>Rahmenbreite</source>
        <translation>Frame width</translation>
    </message>
    <message>
        <source>Hintergrund gesamt</source>
        <translation>Overall background</translation>
    </message>
    <message>
        <source>Hintergrund ein</source>
        <translation>Background on</translation>
    </message>
    <message>
        <source>Hintergrund aus</source>
        <translation>Background off</translation>
    </message>
    <message>
        <source>Schieberegler</source>
        <translation>Slider knob</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font colour</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Icon links</source>
        <translation>Left icon</translation>
    </message>
    <message>
        <source>Icon rechts</source>
        <translation>Right icon</translation>
    </message>
</context>
</TS>
