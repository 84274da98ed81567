<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CZT_Gui_Control_Label_Var_Text</name>
    <message>
        <source>Rahmenbreite</source>
        <translation>Rahmenbreite</translation>
    </message>
    <message>
        <source>Text undefiniert</source>
        <translation>Text undefiniert</translation>
    </message>
    <message>
        <source>Hintergrund Standard</source>
        <translation>Hintergrund Standard</translation>
    </message>
    <message>
        <source>Schrift/Linie Standard</source>
        <translation>Schrift/Linie Standard</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Text/Status</source>
        <translation>Text/Status</translation>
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
        <translation>Rahmen außen</translation>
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
        <source>Grafik</source>
        <translation>Grafik</translation>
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
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Image_OnOff</name>
    <message>
        <source>Text AUS</source>
        <translation>Text AUS</translation>
    </message>
    <message>
        <source>Text EIN</source>
        <translation>Text EIN</translation>
    </message>
    <message>
        <source>Rahmenbreite</source>
        <translation>Rahmenbreite</translation>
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
        <source>Grafik AUS</source>
        <translation>Grafik AUS</translation>
    </message>
    <message>
        <source>Grafik EIN</source>
        <translation>Grafik EIN</translation>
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
        <source>UpdateOk</source>
        <translation>UpdateOk</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Grafik/Status</source>
        <translation>Grafik/Status</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Form</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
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
        <translation>Faktor</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Wert ein</source>
        <translation>Wert ein</translation>
    </message>
    <message>
        <source>Wert aus</source>
        <translation>Wert aus</translation>
    </message>
    <message>
        <source>Text anzeigen</source>
        <translation>Text anzeigen</translation>
    </message>
    <message>
        <source>Bedienung</source>
        <translation>Bedienung</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation>Rundung</translation>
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
        <source>Linie aus</source>
        <translation>Linie aus</translation>
    </message>
    <message>
        <source>Linie ein</source>
        <translation>Linie ein</translation>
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
        <translation>Linie horizontal</translation>
    </message>
    <message>
        <source>Linie vertikal</source>
        <translation>Linie vertikal</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Dreieck</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>Pfeil</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>Dreieck/Kreis</source>
        <translation>Dreieck/Kreis</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Wert RM</source>
        <translation>Wert RM</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
</context>
<context>
    <name>ZT_Classic_Placement</name>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Zentriert</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Unten</translation>
    </message>
</context>
</TS>
