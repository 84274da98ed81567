<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Raumregler</name>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Fensterkontakt (1=Offen)</source>
        <translation>Window contact (1=open)</translation>
    </message>
    <message>
        <source>Hausstatus</source>
        <translation>House state</translation>
    </message>
    <message>
        <source>Heizen/Kühlen(1=Heizen)</source>
        <translation>Heating/cooling (1=heating)</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Info Status</source>
        <translation>Info status</translation>
    </message>
    <message>
        <source>Keine Logiken von Typ Hausstatus Raumregler vorhanden. Legen Sie zuerst Logiken vom Typ Hausstatus Raumregler an um diese dann mit Bedienelemente zu verknüpfen.</source>
        <translation>There are no logic blocks of type House state room controller. First create logic blocks of type House state room controller so that you can link them to controls.</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Raumtemperatur*</source>
        <translation>Room temperature*</translation>
    </message>
    <message>
        <source>Regler Extern Betriebsart</source>
        <translation>External controller mode</translation>
    </message>
    <message>
        <source>Regler Extern Sollwert</source>
        <translation>External controller set point</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Font/line</translation>
    </message>
    <message>
        <source>Schrittweite</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Soll Faktor</source>
        <translation>Set point factor</translation>
    </message>
    <message>
        <source>Soll Komfort*</source>
        <translation>Comfort set point*</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Titelleiste</source>
        <translation>Title bar</translation>
    </message>
    <message>
        <source>Ventil Heizen</source>
        <translation>Heating valve</translation>
    </message>
    <message>
        <source>Ventil Heizen+Kuehlen</source>
        <translation>Heating+cooling valve</translation>
    </message>
    <message>
        <source>Ventil Kuehlen</source>
        <translation>Cooling valve</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Vordergrund</source>
        <translation>Foreground</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Raumregler_KNX</name>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Betriebsart*</source>
        <translation>Operating mode*</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Fensterkontakt RM</source>
        <translation>Window contact feedback</translation>
    </message>
    <message>
        <source>Freigabe heizen RM</source>
        <translation>Heating enable feedback</translation>
    </message>
    <message>
        <source>Freigabe kühlen RM</source>
        <translation>Cooling enable feedback</translation>
    </message>
    <message>
        <source>Heiz/Kühlbetrieb RM</source>
        <translation>Heating/cooling mode feedback</translation>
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
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Kühlen Stellgröße RM</source>
        <translation>Cooling output feedback</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Raum Istwert*</source>
        <translation>Actual room temperature*</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Font/line</translation>
    </message>
    <message>
        <source>Schrittweite</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Soll Faktor</source>
        <translation>Set point factor</translation>
    </message>
    <message>
        <source>Soll Frost*</source>
        <translation>Frost protection set point*</translation>
    </message>
    <message>
        <source>Soll Komfort*</source>
        <translation>Comfort set point*</translation>
    </message>
    <message>
        <source>Soll Nacht*</source>
        <translation>Night set point*</translation>
    </message>
    <message>
        <source>Soll Offset</source>
        <translation>Set point offset</translation>
    </message>
    <message>
        <source>Soll RM</source>
        <translation>Set point feedback</translation>
    </message>
    <message>
        <source>Soll Standby*</source>
        <translation>Standby set point*</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Titelleiste</source>
        <translation>Title bar</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Vordergrund</source>
        <translation>Foreground</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
</context>
</TS>
