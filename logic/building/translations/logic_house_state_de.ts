<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CZT_Logic_Control_Hausstatus</name>
    <message>
        <source>Anwesendheit</source>
        <translation>Anwesendheit</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Typ (0=Sonne,1=Hell,2=Zeit)</source>
        <translation>Typ (0=Sonne,1=Hell,2=Zeit)</translation>
    </message>
    <message>
        <source>Hausstatus Byte</source>
        <translation>Hausstatus Byte</translation>
    </message>
    <message>
        <source>Status Anwesend</source>
        <translation>Status Anwesend</translation>
    </message>
    <message>
        <source>Status Abwesend KZ</source>
        <translation>Status Abwesend KZ</translation>
    </message>
    <message>
        <source>Status Abwesend LZ</source>
        <translation>Status Abwesend LZ</translation>
    </message>
    <message>
        <source>Status Zeit Sonnenaufgang</source>
        <translation>Status Zeit Sonnenaufgang</translation>
    </message>
    <message>
        <source>Status Zeit Tag</source>
        <translation>Status Zeit Tag</translation>
    </message>
    <message>
        <source>Status Zeit Sonnenuntergang</source>
        <translation>Status Zeit Sonnenuntergang</translation>
    </message>
    <message>
        <source>Status Zeit Nacht</source>
        <translation>Status Zeit Nacht</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Hysterese Helligkeit</source>
        <translation>Hysterese Helligkeit</translation>
    </message>
    <message>
        <source>Längengrad</source>
        <translation>Längengrad</translation>
    </message>
    <message>
        <source>Breitengrad</source>
        <translation>Breitengrad</translation>
    </message>
    <message>
        <source>Zeitzone (1=AUT)</source>
        <translation>Zeitzone (1=AUT)</translation>
    </message>
    <message>
        <source>Sonnenauf-/Untergang</source>
        <translation>Sonnenauf-/Untergang</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Aus Eingang</source>
        <translation>Aus Eingang</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Adressen generieren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
</TS>
