<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CZT_Logic_Control_Heizung_Taupunkt</name>
    <message>
        <source>Temperatur</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Feuchte in Prozent</source>
        <translation>Feuchte in Prozent</translation>
    </message>
    <message>
        <source>Taupunkt</source>
        <translation>Taupunkt</translation>
    </message>
    <message>
        <source>Taupunkt erreicht</source>
        <translation>Taupunkt erreicht</translation>
    </message>
    <message>
        <source>Hysterese</source>
        <translation>Hysterese</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Heizung_Zweipunktregler1</name>
    <message>
        <source>Freigabe</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>Istwert</source>
        <translation>Istwert</translation>
    </message>
    <message>
        <source>Sollwert</source>
        <translation>Sollwert</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Regelzeit in Sekunden</source>
        <translation>Regelzeit in Sekunden</translation>
    </message>
    <message>
        <source>Hysterese</source>
        <translation>Hysterese</translation>
    </message>
    <message>
        <source>Typ Hysterese</source>
        <translation>Typ Hysterese</translation>
    </message>
    <message>
        <source>Plus/Minus</source>
        <translation>Plus/Minus</translation>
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
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>Istwert</source>
        <translation>Istwert</translation>
    </message>
    <message>
        <source>Sollwert Ein</source>
        <translation>Sollwert Ein</translation>
    </message>
    <message>
        <source>Sollwert Aus</source>
        <translation>Sollwert Aus</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Regelzeit in Sekunden</source>
        <translation>Regelzeit in Sekunden</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Heizung_Dreipunktregler</name>
    <message>
        <source>Freigabe</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>Istwert</source>
        <translation>Istwert</translation>
    </message>
    <message>
        <source>Sollwert Unten</source>
        <translation>Sollwert Unten</translation>
    </message>
    <message>
        <source>Sollwert Oben</source>
        <translation>Sollwert Oben</translation>
    </message>
    <message>
        <source>Ausgang Unten</source>
        <translation>Ausgang Unten</translation>
    </message>
    <message>
        <source>Ausgang Oben</source>
        <translation>Ausgang Oben</translation>
    </message>
    <message>
        <source>Regelzeit in Sekunden</source>
        <translation>Regelzeit in Sekunden</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Heizung_PID_Regler</name>
    <message>
        <source>Freigabe</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>Istwert</source>
        <translation>Istwert</translation>
    </message>
    <message>
        <source>Sollwert</source>
        <translation>Sollwert</translation>
    </message>
    <message>
        <source>Stellgröße</source>
        <translation>Stellgröße</translation>
    </message>
    <message>
        <source>Prozent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Digital PWM</source>
        <translation>Digital PWM</translation>
    </message>
    <message>
        <source>Regelzeit</source>
        <translation>Regelzeit</translation>
    </message>
    <message>
        <source>P: Verstärkung</source>
        <translation>P: Verstärkung</translation>
    </message>
    <message>
        <source>I: Nachstellzeit</source>
        <translation>I: Nachstellzeit</translation>
    </message>
    <message>
        <source>D: Differential</source>
        <translation>D: Differential</translation>
    </message>
    <message>
        <source>Ausgang Minimum</source>
        <translation>Ausgang Minimum</translation>
    </message>
    <message>
        <source>Ausgang Maximum</source>
        <translation>Ausgang Maximum</translation>
    </message>
    <message>
        <source>PWM Zeitbasis</source>
        <translation>PWM Zeitbasis</translation>
    </message>
    <message>
        <source>Typ Prozentausgang</source>
        <translation>Typ Prozentausgang</translation>
    </message>
    <message>
        <source>Absolut</source>
        <translation>Absolut</translation>
    </message>
    <message>
        <source>Inkementell</source>
        <translation>Inkementell</translation>
    </message>
</context>
</TS>
