<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Raumregler</name>
    <message>
        <source>Ansicht</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Fensterkontakt (1=Offen)</source>
        <translation>Fensterkontakt (1=Offen)</translation>
    </message>
    <message>
        <source>Hausstatus</source>
        <translation>Hausstatus</translation>
    </message>
    <message>
        <source>Heizen/Kühlen(1=Heizen)</source>
        <translation>Heizen/Kühlen(1=Heizen)</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Hintergrund</translation>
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
        <translation>Info Status</translation>
    </message>
    <message>
        <source>Keine Logiken von Typ Hausstatus Raumregler vorhanden. Legen Sie zuerst Logiken vom Typ Hausstatus Raumregler an um diese dann mit Bedienelemente zu verknüpfen.</source>
        <translation>Keine Logiken von Typ Hausstatus Raumregler vorhanden. Legen Sie zuerst Logiken vom Typ Hausstatus Raumregler an um diese dann mit Bedienelemente zu verknüpfen.</translation>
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
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Raumtemperatur*</source>
        <translation>Raumtemperatur*</translation>
    </message>
    <message>
        <source>Regler Extern Betriebsart</source>
        <translation>Regler Extern Betriebsart</translation>
    </message>
    <message>
        <source>Regler Extern Sollwert</source>
        <translation>Regler Extern Sollwert</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Schrift/Linie</translation>
    </message>
    <message>
        <source>Schrittweite</source>
        <translation>Schrittweite</translation>
    </message>
    <message>
        <source>Soll Faktor</source>
        <translation>Soll Faktor</translation>
    </message>
    <message>
        <source>Soll Komfort*</source>
        <translation>Soll Komfort*</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Titelleiste</source>
        <translation>Titelleiste</translation>
    </message>
    <message>
        <source>Ventil Heizen</source>
        <translation>Ventil Heizen</translation>
    </message>
    <message>
        <source>Ventil Heizen+Kuehlen</source>
        <translation>Ventil Heizen+Kuehlen</translation>
    </message>
    <message>
        <source>Ventil Kuehlen</source>
        <translation>Ventil Kuehlen</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Vordergrund</source>
        <translation>Vordergrund</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Raumregler_KNX</name>
    <message>
        <source>Ansicht</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Betriebsart*</source>
        <translation>Betriebsart*</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Fensterkontakt RM</source>
        <translation>Fensterkontakt RM</translation>
    </message>
    <message>
        <source>Freigabe heizen RM</source>
        <translation>Freigabe heizen RM</translation>
    </message>
    <message>
        <source>Freigabe kühlen RM</source>
        <translation>Freigabe kühlen RM</translation>
    </message>
    <message>
        <source>Heiz/Kühlbetrieb RM</source>
        <translation>Heiz/Kühlbetrieb RM</translation>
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
        <source>Hintergrund</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Kühlen Stellgröße RM</source>
        <translation>Kühlen Stellgröße RM</translation>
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
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Raum Istwert*</source>
        <translation>Raum Istwert*</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Schrift/Linie</translation>
    </message>
    <message>
        <source>Schrittweite</source>
        <translation>Schrittweite</translation>
    </message>
    <message>
        <source>Soll Faktor</source>
        <translation>Soll Faktor</translation>
    </message>
    <message>
        <source>Soll Frost*</source>
        <translation>Soll Frost*</translation>
    </message>
    <message>
        <source>Soll Komfort*</source>
        <translation>Soll Komfort*</translation>
    </message>
    <message>
        <source>Soll Nacht*</source>
        <translation>Soll Nacht*</translation>
    </message>
    <message>
        <source>Soll Offset</source>
        <translation>Soll Offset</translation>
    </message>
    <message>
        <source>Soll RM</source>
        <translation>Soll RM</translation>
    </message>
    <message>
        <source>Soll Standby*</source>
        <translation>Soll Standby*</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Titelleiste</source>
        <translation>Titelleiste</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Vordergrund</source>
        <translation>Vordergrund</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Wert</translation>
    </message>
</context>
</TS>
