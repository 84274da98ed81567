<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CZT_Gui_Control_Button_Exit</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Text colour</translation>
    </message>
    <message>
        <source>Linie außen</source>
        <translation>Outer line</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Button_FlipSwitch</name>
    <message>
        <source>Wert Ein</source>
        <translation>Value on</translation>
    </message>
    <message>
        <source>Wert Aus</source>
        <translation>Value off</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Icon Aus</source>
        <translation>Icon off</translation>
    </message>
    <message>
        <source>Icon Ein</source>
        <translation>Icon on</translation>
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
        <source>Schrift</source>
        <translation>Text colour</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Button Ein</source>
        <translation>Button on</translation>
    </message>
    <message>
        <source>Schalten</source>
        <translation>Switching</translation>
    </message>
    <message>
        <source>Schalten RM</source>
        <translation>Switching feedback</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Button</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Button_Universal</name>
    <message>
        <source>Text aus</source>
        <translation>Text off</translation>
    </message>
    <message>
        <source>Text ein</source>
        <translation>Text on</translation>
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
        <source>Linie</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Schrift aus</source>
        <translation>Text colour off</translation>
    </message>
    <message>
        <source>Schrift ein</source>
        <translation>Text colour on</translation>
    </message>
    <message>
        <source>Linie außen</source>
        <translation>Outer line</translation>
    </message>
    <message>
        <source>Wert aus</source>
        <translation>Value off</translation>
    </message>
    <message>
        <source>Wert ein</source>
        <translation>Value on</translation>
    </message>
    <message>
        <source>Funktion</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Wertänderung
ignorieren</source>
        <translation>Ignore value
changes</translation>
    </message>
    <message>
        <source>Grafik aus</source>
        <translation>Picture off</translation>
    </message>
    <message>
        <source>Grafik ein</source>
        <translation>Picture on</translation>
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
        <translation>Proportional</translation>
    </message>
    <message>
        <source>Umschalten Toggeln</source>
        <translation>Toggle</translation>
    </message>
    <message>
        <source>Umschalten Ein/Aus Wert</source>
        <translation>Toggle on/off value</translation>
    </message>
    <message>
        <source>Nur Ein Wert</source>
        <translation>On value only</translation>
    </message>
    <message>
        <source>Taster</source>
        <translation>Push button</translation>
    </message>
    <message>
        <source>Schaltadresse</source>
        <translation>Switching address</translation>
    </message>
    <message>
        <source>Schaltadresse RM</source>
        <translation>Switching address feedback</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Grafik</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Button aus</source>
        <translation>Button off</translation>
    </message>
    <message>
        <source>Button ein</source>
        <translation>Button on</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Label_Text</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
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
        <source>Schrift/Linie</source>
        <translation>Text/line</translation>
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
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Label_Value</name>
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
        <source>Linie außen</source>
        <translation>Outer line</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Text colour</translation>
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
        <source>Wert rechts</source>
        <translation>Value on the right</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Werte</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Wert: </source>
        <translation>Value: </translation>
    </message>
</context>
</TS>
