<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CZT_Gui_Control_App_Heizkreis</name>
    <message>
        <source>Ansicht</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Auf</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>Außentemperatur*</source>
        <translation>Außentemperatur*</translation>
    </message>
    <message>
        <source>Betriebsart</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Freigabe Pumpe</source>
        <translation>Freigabe Pumpe</translation>
    </message>
    <message>
        <source>Freigabe heizen</source>
        <translation>Freigabe heizen</translation>
    </message>
    <message>
        <source>Freigabe kühlen</source>
        <translation>Freigabe kühlen</translation>
    </message>
    <message>
        <source>Heizbetrieb Heizkurve +/-</source>
        <translation>Heizbetrieb Heizkurve +/-</translation>
    </message>
    <message>
        <source>Heizbetrieb Parallelverschiebung +/-</source>
        <translation>Heizbetrieb Parallelverschiebung +/-</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Info Status Bitcodiert</source>
        <translation>Info Status Bitcodiert</translation>
    </message>
    <message>
        <source>Info Timer PWM</source>
        <translation>Info Timer PWM</translation>
    </message>
    <message>
        <source>Info VL Sollwert</source>
        <translation>Info VL Sollwert</translation>
    </message>
    <message>
        <source>Ist</source>
        <translation>Ist</translation>
    </message>
    <message>
        <source>Keine Logiken von Typ Heizkreis vorhanden.</source>
        <translation>Keine Logiken von Typ Heizkreis vorhanden.</translation>
    </message>
    <message>
        <source>Kühlbetrieb Kühlkurve +/-</source>
        <translation>Kühlbetrieb Kühlkurve +/-</translation>
    </message>
    <message>
        <source>Kühlbetrieb Parallelverschiebung +/-</source>
        <translation>Kühlbetrieb Parallelverschiebung +/-</translation>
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
        <source>Prozentwert</source>
        <translation>Prozentwert</translation>
    </message>
    <message>
        <source>Pumpe</source>
        <translation>Pumpe</translation>
    </message>
    <message>
        <source>Raumtemperatur</source>
        <translation>Raumtemperatur</translation>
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
        <source>Soll</source>
        <translation>Soll</translation>
    </message>
    <message>
        <source>Soll Faktor</source>
        <translation>Soll Faktor</translation>
    </message>
    <message>
        <source>Soll Frost</source>
        <translation>Soll Frost</translation>
    </message>
    <message>
        <source>Soll Frost änderbar</source>
        <translation>Soll Frost änderbar</translation>
    </message>
    <message>
        <source>Soll Komfort*</source>
        <translation>Soll Komfort*</translation>
    </message>
    <message>
        <source>Soll Nacht</source>
        <translation>Soll Nacht</translation>
    </message>
    <message>
        <source>Soll Offset</source>
        <translation>Soll Offset</translation>
    </message>
    <message>
        <source>Soll Standby</source>
        <translation>Soll Standby</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Vorlauftemperatur*</source>
        <translation>Vorlauftemperatur*</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Zu</source>
        <translation>Zu</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Heizkreis_Popup_Betr</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Betriebsart</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Hand</translation>
    </message>
    <message>
        <source>Sollwert</source>
        <translation>Sollwert</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Heizkreis_Popup_Uhr</name>
    <message>
        <source>Betriebsart</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Zeit</translation>
    </message>
</context>
</TS>
