<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CZT_Gui_Control_App_Raumr</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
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
        <source>Schrittweite</source>
        <translation>Schrittweite</translation>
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
        <source>Ansicht</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Soll Offset</source>
        <translation>Soll Offset</translation>
    </message>
    <message>
        <source>Soll Faktor</source>
        <translation>Soll Faktor</translation>
    </message>
    <message>
        <source>Betriebsart*</source>
        <translation>Betriebsart*</translation>
    </message>
    <message>
        <source>Soll Komfort*</source>
        <translation>Soll Komfort*</translation>
    </message>
    <message>
        <source>Soll Standby*</source>
        <translation>Soll Standby*</translation>
    </message>
    <message>
        <source>Soll Nacht*</source>
        <translation>Soll Nacht*</translation>
    </message>
    <message>
        <source>Soll Frost*</source>
        <translation>Soll Frost*</translation>
    </message>
    <message>
        <source>Soll RM</source>
        <translation>Soll RM</translation>
    </message>
    <message>
        <source>Raum Istwert*</source>
        <translation>Raum Istwert*</translation>
    </message>
    <message>
        <source>Kühlen Stellgröße RM</source>
        <translation>Kühlen Stellgröße RM</translation>
    </message>
    <message>
        <source>Heizen Stellgröße RM</source>
        <translation>Heizen Stellgröße RM</translation>
    </message>
    <message>
        <source>Heizen+Kühlen Stellgröße RM</source>
        <translation>Heizen+Kühlen Stellgröße RM</translation>
    </message>
    <message>
        <source>Freigabe Kühlen RM</source>
        <translation>Freigabe Kühlen RM</translation>
    </message>
    <message>
        <source>Freigabe Heizen RM</source>
        <translation>Freigabe Heizen RM</translation>
    </message>
    <message>
        <source>Freigabe Heizen/kühlen RM</source>
        <translation>Freigabe Heizen/kühlen RM</translation>
    </message>
    <message>
        <source>Fensterkontakt RM</source>
        <translation>Fensterkontakt RM</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Wert</translation>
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
        <source>Soll</source>
        <translation>Soll</translation>
    </message>
    <message>
        <source>Ist</source>
        <translation>Ist</translation>
    </message>
    <message>
        <source>Keine Logiken von Typ Raumregler vorhanden.</source>
        <translation>Keine Logiken von Typ Raumregler vorhanden.</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Raumr_Popup</name>
    <message>
        <source>Soll:</source>
        <translation>Soll:</translation>
    </message>
    <message>
        <source>Komfort</source>
        <translation>Komfort</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>Frost</translation>
    </message>
    <message>
        <source>Heizen</source>
        <translation>Heizen</translation>
    </message>
    <message>
        <source>Kühlen</source>
        <translation>Kühlen</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Slider</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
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
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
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
</TS>
