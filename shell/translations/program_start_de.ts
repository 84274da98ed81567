<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CZT_Dlg_Settings</name>
    <message>
        <source>Programmaufrufe durch Buttons erlauben</source>
        <translation>Programmaufrufe durch Buttons erlauben</translation>
    </message>
</context>
</TS>
