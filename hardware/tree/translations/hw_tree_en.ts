<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>CZT_Hardware_Main_Form</name>
    <message>
        <source>Hardwarekonfiguration</source>
        <translation>Hardware configuration</translation>
    </message>
    <message>
        <source>Kategorie</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Bussysteme/Vernetzung</source>
        <translation>Bus systems/networking</translation>
    </message>
    <message>
        <source>Funktionen</source>
        <translation>Functions</translation>
    </message>
    <message>
        <source>Remote Update</source>
        <translation>Remote update</translation>
    </message>
    <message>
        <source>Zeit/Datum</source>
        <translation>Time/date</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Benutzerverwaltung</source>
        <translation>User management</translation>
    </message>
    <message>
        <source>IO Bus DCON</source>
        <translation>IO bus DCON</translation>
    </message>
    <message>
        <source>IO %1</source>
        <translation>IO %1</translation>
    </message>
    <message>
        <source>IO Bus CANopen</source>
        <translation>IO bus CANopen</translation>
    </message>
    <message>
        <source>KNX</source>
        <translation>KNX</translation>
    </message>
    <message>
        <source>Modbus Master</source>
        <translation>Modbus master</translation>
    </message>
    <message>
        <source>Modbus Slave</source>
        <translation>Modbus slave</translation>
    </message>
    <message>
        <source>1-Wire</source>
        <translation>1-Wire</translation>
    </message>
    <message>
        <source>IP Kamera</source>
        <translation>IP camera</translation>
    </message>
    <message>
        <source>Leitrechner</source>
        <translation>Host computer</translation>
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
        <translation>Sequence control</translation>
    </message>
    <message>
        <source>Uhren</source>
        <translation>Time switches</translation>
    </message>
    <message>
        <source>Email/Alarm</source>
        <translation>Email/alarm</translation>
    </message>
    <message>
        <source>Passwort:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Falsches Passwort</source>
        <translation>Wrong password</translation>
    </message>
</context>
</TS>
