<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CZT_Hardware_Main_Form</name>
    <message>
        <source>Hardwarekonfiguration</source>
        <translation>Hardwarekonfiguration</translation>
    </message>
    <message>
        <source>Kategorie</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Bussysteme/Vernetzung</source>
        <translation>Bussysteme/Vernetzung</translation>
    </message>
    <message>
        <source>Funktionen</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>Remote Update</source>
        <translation>Remote Update</translation>
    </message>
    <message>
        <source>Zeit/Datum</source>
        <translation>Zeit/Datum</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Benutzerverwaltung</source>
        <translation>Benutzerverwaltung</translation>
    </message>
    <message>
        <source>IO Bus DCON</source>
        <translation>IO Bus DCON</translation>
    </message>
    <message>
        <source>IO %1</source>
        <translation>IO %1</translation>
    </message>
    <message>
        <source>IO Bus CANopen</source>
        <translation>IO Bus CANopen</translation>
    </message>
    <message>
        <source>KNX</source>
        <translation>KNX</translation>
    </message>
    <message>
        <source>Modbus Master</source>
        <translation>Modbus Master</translation>
    </message>
    <message>
        <source>Modbus Slave</source>
        <translation>Modbus Slave</translation>
    </message>
    <message>
        <source>1-Wire</source>
        <translation>1-Wire</translation>
    </message>
    <message>
        <source>IP Kamera</source>
        <translation>IP Kamera</translation>
    </message>
    <message>
        <source>Leitrechner</source>
        <translation>Leitrechner</translation>
    </message>
    <message>
        <source>M-BUS</source>
        <translation>M-BUS</translation>
    </message>
    <message>
        <source>DMX</source>
        <translation>DMX</translation>
    </message>
    <message>
        <source>Alexa</source>
        <translation>Alexa</translation>
    </message>
    <message>
        <source>Sonos</source>
        <translation>Sonos</translation>
    </message>
    <message>
        <source>Ablaufsteuerung</source>
        <translation>Ablaufsteuerung</translation>
    </message>
    <message>
        <source>Uhren</source>
        <translation>Uhren</translation>
    </message>
    <message>
        <source>Email/Alarm</source>
        <translation>Email/Alarm</translation>
    </message>
    <message>
        <source>Passwort:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Falsches Passwort</source>
        <translation>Falsches Passwort</translation>
    </message>
</context>
</TS>
