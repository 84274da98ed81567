<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CZT_Dlg_Settings</name>
    <message>
        <source>Programmaufrufe durch Buttons erlauben</source>
        <translation>Allow buttons to start programmes</translation>
    </message>
</context>
</TS>
