<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CZT_Gui_Control_Button_Exit</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Linie außen</source>
        <translation>Linie außen</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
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
        <translation>Wert Ein</translation>
    </message>
    <message>
        <source>Wert Aus</source>
        <translation>Wert Aus</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Icon Aus</source>
        <translation>Icon Aus</translation>
    </message>
    <message>
        <source>Icon Ein</source>
        <translation>Icon Ein</translation>
    </message>
    <message>
        <source>Linie außen</source>
        <translation>Linie außen</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Button Ein</source>
        <translation>Button Ein</translation>
    </message>
    <message>
        <source>Schalten</source>
        <translation>Schalten</translation>
    </message>
    <message>
        <source>Schalten RM</source>
        <translation>Schalten RM</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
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
        <translation>Text aus</translation>
    </message>
    <message>
        <source>Text ein</source>
        <translation>Text ein</translation>
    </message>
    <message>
        <source>Hintergrund aus</source>
        <translation>Hintergrund aus</translation>
    </message>
    <message>
        <source>Hintergrund ein</source>
        <translation>Hintergrund ein</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Schrift aus</source>
        <translation>Schrift aus</translation>
    </message>
    <message>
        <source>Schrift ein</source>
        <translation>Schrift ein</translation>
    </message>
    <message>
        <source>Linie außen</source>
        <translation>Linie außen</translation>
    </message>
    <message>
        <source>Wert aus</source>
        <translation>Wert aus</translation>
    </message>
    <message>
        <source>Wert ein</source>
        <translation>Wert ein</translation>
    </message>
    <message>
        <source>Funktion</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>Wertänderung
ignorieren</source>
        <translation>Wertänderung
ignorieren</translation>
    </message>
    <message>
        <source>Grafik aus</source>
        <translation>Grafik aus</translation>
    </message>
    <message>
        <source>Grafik ein</source>
        <translation>Grafik ein</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Proportional</source>
        <translation>Proportional</translation>
    </message>
    <message>
        <source>Umschalten Toggeln</source>
        <translation>Umschalten Toggeln</translation>
    </message>
    <message>
        <source>Umschalten Ein/Aus Wert</source>
        <translation>Umschalten Ein/Aus Wert</translation>
    </message>
    <message>
        <source>Nur Ein Wert</source>
        <translation>Nur Ein Wert</translation>
    </message>
    <message>
        <source>Taster</source>
        <translation>Taster</translation>
    </message>
    <message>
        <source>Schaltadresse</source>
        <translation>Schaltadresse</translation>
    </message>
    <message>
        <source>Schaltadresse RM</source>
        <translation>Schaltadresse RM</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Grafik</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Button aus</source>
        <translation>Button aus</translation>
    </message>
    <message>
        <source>Button ein</source>
        <translation>Button ein</translation>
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
        <translation>Linie außen</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Schrift/Linie</translation>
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
        <translation>Darstellung</translation>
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
        <translation>Faktor</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Linie außen</source>
        <translation>Linie außen</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Schrift</translation>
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
        <translation>Wert rechts</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Werte</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Wert: </source>
        <translation>Wert: </translation>
    </message>
</context>
</TS>
