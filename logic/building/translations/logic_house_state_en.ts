<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CZT_Logic_Control_Hausstatus</name>
    <message>
        <source>Anwesendheit</source>
        <translation>Presence</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Typ (0=Sonne,1=Hell,2=Zeit)</source>
        <translation>Type (0=sun,1=bright,2=time)</translation>
    </message>
    <message>
        <source>Hausstatus Byte</source>
        <translation>House state byte</translation>
    </message>
    <message>
        <source>Status Anwesend</source>
        <translation>State present</translation>
    </message>
    <message>
        <source>Status Abwesend KZ</source>
        <translation>State absent short</translation>
    </message>
    <message>
        <source>Status Abwesend LZ</source>
        <translation>State absent long</translation>
    </message>
    <message>
        <source>Status Zeit Sonnenaufgang</source>
        <translation>State time sunrise</translation>
    </message>
    <message>
        <source>Status Zeit Tag</source>
        <translation>State time day</translation>
    </message>
    <message>
        <source>Status Zeit Sonnenuntergang</source>
        <translation>State time sunset</translation>
    </message>
    <message>
        <source>Status Zeit Nacht</source>
        <translation>State time night</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Hysterese Helligkeit</source>
        <translation>Brightness hysteresis</translation>
    </message>
    <message>
        <source>Längengrad</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Breitengrad</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Zeitzone (1=AUT)</source>
        <translation>Time zone (1=AUT)</translation>
    </message>
    <message>
        <source>Sonnenauf-/Untergang</source>
        <translation>Sunrise/sunset</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Aus Eingang</source>
        <translation>From input</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Generate addresses</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
</TS>
