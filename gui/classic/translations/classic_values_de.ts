<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CZT_Dlg_Keyboard</name>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tastatur</source>
        <translation>Tastatur</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Analoganzeige</name>
    <message>
        <source>Wert</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Linie Farbe</source>
        <translation>Linie Farbe</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Zeiger</source>
        <translation>Zeiger</translation>
    </message>
    <message>
        <source>Linie Stärke</source>
        <translation>Linie Stärke</translation>
    </message>
    <message>
        <source>Faktor Schriftgröße Kreis</source>
        <translation>Faktor Schriftgröße Kreis</translation>
    </message>
    <message>
        <source>Faktor Schriftgröße Text</source>
        <translation>Faktor Schriftgröße Text</translation>
    </message>
    <message>
        <source>0-360 Grad</source>
        <translation>0-360 Grad</translation>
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
        <translation>Faktor</translation>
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
        <translation>Wert</translation>
    </message>
    <message>
        <source>Wert RM</source>
        <translation>Wert RM</translation>
    </message>
    <message>
        <source>Werte</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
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
        <translation>Schrittweite</translation>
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
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Überschrift</source>
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>Breite Text</source>
        <translation>Breite Text</translation>
    </message>
    <message>
        <source>Text anzeigen</source>
        <translation>Text anzeigen</translation>
    </message>
    <message>
        <source>Buttons anzeigen</source>
        <translation>Buttons anzeigen</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Hintergrund innen</source>
        <translation>Hintergrund innen</translation>
    </message>
    <message>
        <source>Schrift außen</source>
        <translation>Schrift außen</translation>
    </message>
    <message>
        <source>Schrift innen</source>
        <translation>Schrift innen</translation>
    </message>
    <message>
        <source>Keine Variable verknüpft!</source>
        <translation>Keine Variable verknüpft!</translation>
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
        <translation>Wert</translation>
    </message>
    <message>
        <source>Werte</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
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
        <source>Vordergrund</source>
        <translation>Vordergrund</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Schrift/Linie</translation>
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
        <translation>Wert</translation>
    </message>
    <message>
        <source>Werte</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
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
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>Wert anzeigen</source>
        <translation>Wert anzeigen</translation>
    </message>
    <message>
        <source>Richtung umkehren</source>
        <translation>Richtung umkehren</translation>
    </message>
    <message>
        <source>Linie außen</source>
        <translation>Linie außen</translation>
    </message>
    <message>
        <source>Hintergrund ein</source>
        <translation>Hintergrund ein</translation>
    </message>
    <message>
        <source>Hintergrund aus</source>
        <translation>Hintergrund aus</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Linie</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Slider_Base</name>
    <message>
        <source>Wert</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Wert RM</source>
        <translation>Wert RM</translation>
    </message>
    <message>
        <source>Werte</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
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
        <translation>Schrittweite</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Überschrift</source>
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>Überschrift anzeigen</source>
        <translation>Überschrift anzeigen</translation>
    </message>
    <message>
        <source>Wert anzeigen</source>
        <translation>Wert anzeigen</translation>
    </message>
    <message>
        <source>Richtung umkehren</source>
        <translation>Richtung umkehren</translation>
    </message>
    <message>
        <source>Rahmenbreite</source>
        <translation>Rahmenbreite</translation>
    </message>
    <message>
        <source>Hintergrund gesamt</source>
        <translation>Hintergrund gesamt</translation>
    </message>
    <message>
        <source>Hintergrund ein</source>
        <translation>Hintergrund ein</translation>
    </message>
    <message>
        <source>Hintergrund aus</source>
        <translation>Hintergrund aus</translation>
    </message>
    <message>
        <source>Schieberegler</source>
        <translation>Schieberegler</translation>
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
        <source>Icon links</source>
        <translation>Icon links</translation>
    </message>
    <message>
        <source>Icon rechts</source>
        <translation>Icon rechts</translation>
    </message>
</context>
</TS>
