<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CZT_Logic_Control_Heizung_Taupunkt</name>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Feuchte in Prozent</source>
        <translation>Humidity in percent</translation>
    </message>
    <message>
        <source>Taupunkt</source>
        <translation>Dew point</translation>
    </message>
    <message>
        <source>Taupunkt erreicht</source>
        <translation>Dew point reached</translation>
    </message>
    <message>
        <source>Hysterese</source>
        <translation>Hysteresis</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Heizung_Zweipunktregler1</name>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Istwert</source>
        <translation>Actual value</translation>
    </message>
    <message>
        <source>Sollwert</source>
        <translation>Set point</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Regelzeit in Sekunden</source>
        <translation>Control time in seconds</translation>
    </message>
    <message>
        <source>Hysterese</source>
        <translation>Hysteresis</translation>
    </message>
    <message>
        <source>Typ Hysterese</source>
        <translation>Hysteresis type</translation>
    </message>
    <message>
        <source>Plus/Minus</source>
        <translation>Plus/minus</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Heizung_Zweipunktregler2</name>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Istwert</source>
        <translation>Actual value</translation>
    </message>
    <message>
        <source>Sollwert Ein</source>
        <translation>Set point on</translation>
    </message>
    <message>
        <source>Sollwert Aus</source>
        <translation>Set point off</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Regelzeit in Sekunden</source>
        <translation>Control time in seconds</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Heizung_Dreipunktregler</name>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Istwert</source>
        <translation>Actual value</translation>
    </message>
    <message>
        <source>Sollwert Unten</source>
        <translation>Lower set point</translation>
    </message>
    <message>
        <source>Sollwert Oben</source>
        <translation>Upper set point</translation>
    </message>
    <message>
        <source>Ausgang Unten</source>
        <translation>Lower output</translation>
    </message>
    <message>
        <source>Ausgang Oben</source>
        <translation>Upper output</translation>
    </message>
    <message>
        <source>Regelzeit in Sekunden</source>
        <translation>Control time in seconds</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Heizung_PID_Regler</name>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Istwert</source>
        <translation>Actual value</translation>
    </message>
    <message>
        <source>Sollwert</source>
        <translation>Set point</translation>
    </message>
    <message>
        <source>Stellgröße</source>
        <translation>Manipulated value</translation>
    </message>
    <message>
        <source>Prozent</source>
        <translation>Percent</translation>
    </message>
    <message>
        <source>Digital PWM</source>
        <translation>Digital PWM</translation>
    </message>
    <message>
        <source>Regelzeit</source>
        <translation>Cycle time</translation>
    </message>
    <message>
        <source>P: Verstärkung</source>
        <translation>P: gain</translation>
    </message>
    <message>
        <source>I: Nachstellzeit</source>
        <translation>I: reset time</translation>
    </message>
    <message>
        <source>D: Differential</source>
        <translation>D: derivative</translation>
    </message>
    <message>
        <source>Ausgang Minimum</source>
        <translation>Output minimum</translation>
    </message>
    <message>
        <source>Ausgang Maximum</source>
        <translation>Output maximum</translation>
    </message>
    <message>
        <source>PWM Zeitbasis</source>
        <translation>PWM time base</translation>
    </message>
    <message>
        <source>Typ Prozentausgang</source>
        <translation>Percent output type</translation>
    </message>
    <message>
        <source>Absolut</source>
        <translation>Absolute</translation>
    </message>
    <message>
        <source>Inkementell</source>
        <translation>Incremental</translation>
    </message>
</context>
</TS>
