<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ZT_Logic_Link_Menu</name>
    <message>
        <source>Szene</source>
        <translation>Scene</translation>
    </message>
    <message>
        <source>Logik</source>
        <translation>Logic</translation>
    </message>
    <message>
        <source>Name übernehmen</source>
        <translation>Take over name</translation>
    </message>
    <message>
        <source>Verknüpfung aufheben</source>
        <translation>Remove link</translation>
    </message>
</context>
</TS>
