<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CZT_Dlg_Settings</name>
    <message>
        <source>Passwort neuer Alarmzentralen</source>
        <translation>Passwort neuer Alarmzentralen</translation>
    </message>
</context>
</TS>
