<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CZT_Gui_Control_App_Raumr</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Schrittweite</source>
        <translation>Step</translation>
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
        <translation>View</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Soll Offset</source>
        <translation>Set-point offset</translation>
    </message>
    <message>
        <source>Soll Faktor</source>
        <translation>Set-point factor</translation>
    </message>
    <message>
        <source>Betriebsart*</source>
        <translation>Operating mode*</translation>
    </message>
    <message>
        <source>Soll Komfort*</source>
        <translation>Set-point comfort*</translation>
    </message>
    <message>
        <source>Soll Standby*</source>
        <translation>Set-point standby*</translation>
    </message>
    <message>
        <source>Soll Nacht*</source>
        <translation>Set-point night*</translation>
    </message>
    <message>
        <source>Soll Frost*</source>
        <translation>Set-point frost*</translation>
    </message>
    <message>
        <source>Soll RM</source>
        <translation>Set-point feedback</translation>
    </message>
    <message>
        <source>Raum Istwert*</source>
        <translation>Room temperature*</translation>
    </message>
    <message>
        <source>Kühlen Stellgröße RM</source>
        <translation>Cooling output feedback</translation>
    </message>
    <message>
        <source>Heizen Stellgröße RM</source>
        <translation>Heating output feedback</translation>
    </message>
    <message>
        <source>Heizen+Kühlen Stellgröße RM</source>
        <translation>Heating+cooling output feedback</translation>
    </message>
    <message>
        <source>Freigabe Kühlen RM</source>
        <translation>Cooling release feedback</translation>
    </message>
    <message>
        <source>Freigabe Heizen RM</source>
        <translation>Heating release feedback</translation>
    </message>
    <message>
        <source>Freigabe Heizen/kühlen RM</source>
        <translation>Heating/cooling change-over feedback</translation>
    </message>
    <message>
        <source>Fensterkontakt RM</source>
        <translation>Window contact feedback</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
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
        <source>Soll</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Ist</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>Keine Logiken von Typ Raumregler vorhanden.</source>
        <translation>There are no logic blocks of the type room controller.</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Raumr_Popup</name>
    <message>
        <source>Soll:</source>
        <translation>Set:</translation>
    </message>
    <message>
        <source>Komfort</source>
        <translation>Comfort</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>Frost</translation>
    </message>
    <message>
        <source>Heizen</source>
        <translation>Heating</translation>
    </message>
    <message>
        <source>Kühlen</source>
        <translation>Cooling</translation>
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
        <translation>Background</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font</translation>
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
        <translation>Step +/- tile</translation>
    </message>
    <message>
        <source>Schritt +/- Popup</source>
        <translation>Step +/- popup</translation>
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
</TS>
