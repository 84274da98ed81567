<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CZT_Gui_Control_App_Heizkreis</name>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Auf</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Außentemperatur*</source>
        <translation>Outside temperature*</translation>
    </message>
    <message>
        <source>Betriebsart</source>
        <translation>Operating mode</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Freigabe Pumpe</source>
        <translation>Pump enable</translation>
    </message>
    <message>
        <source>Freigabe heizen</source>
        <translation>Heating enable</translation>
    </message>
    <message>
        <source>Freigabe kühlen</source>
        <translation>Cooling enable</translation>
    </message>
    <message>
        <source>Heizbetrieb Heizkurve +/-</source>
        <translation>Heating mode heating curve +/-</translation>
    </message>
    <message>
        <source>Heizbetrieb Parallelverschiebung +/-</source>
        <translation>Heating mode parallel shift +/-</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Info Status Bitcodiert</source>
        <translation>Info status bit-coded</translation>
    </message>
    <message>
        <source>Info Timer PWM</source>
        <translation>Info timer PWM</translation>
    </message>
    <message>
        <source>Info VL Sollwert</source>
        <translation>Info flow set-point</translation>
    </message>
    <message>
        <source>Ist</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>Keine Logiken von Typ Heizkreis vorhanden.</source>
        <translation>No logics of type heating circuit present.</translation>
    </message>
    <message>
        <source>Kühlbetrieb Kühlkurve +/-</source>
        <translation>Cooling mode cooling curve +/-</translation>
    </message>
    <message>
        <source>Kühlbetrieb Parallelverschiebung +/-</source>
        <translation>Cooling mode parallel shift +/-</translation>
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
        <translation>Percentage</translation>
    </message>
    <message>
        <source>Pumpe</source>
        <translation>Pump</translation>
    </message>
    <message>
        <source>Raumtemperatur</source>
        <translation>Room temperature</translation>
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
        <source>Soll</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Soll Faktor</source>
        <translation>Set-point factor</translation>
    </message>
    <message>
        <source>Soll Frost</source>
        <translation>Set-point frost</translation>
    </message>
    <message>
        <source>Soll Frost änderbar</source>
        <translation>Frost set-point changeable</translation>
    </message>
    <message>
        <source>Soll Komfort*</source>
        <translation>Set-point comfort*</translation>
    </message>
    <message>
        <source>Soll Nacht</source>
        <translation>Set-point night</translation>
    </message>
    <message>
        <source>Soll Offset</source>
        <translation>Set-point offset</translation>
    </message>
    <message>
        <source>Soll Standby</source>
        <translation>Set-point standby</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Vorlauftemperatur*</source>
        <translation>Flow temperature*</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Zu</source>
        <translation>Close</translation>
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
        <translation>Operating mode</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Sollwert</source>
        <translation>Set-point</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Heizkreis_Popup_Uhr</name>
    <message>
        <source>Betriebsart</source>
        <translation>Operating mode</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
</context>
</TS>
