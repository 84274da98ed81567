<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ZT_Logic_Link_Menu</name>
    <message>
        <source>Szene</source>
        <translation>Szene</translation>
    </message>
    <message>
        <source>Logik</source>
        <translation>Logik</translation>
    </message>
    <message>
        <source>Name übernehmen</source>
        <translation>Name übernehmen</translation>
    </message>
    <message>
        <source>Verknüpfung aufheben</source>
        <translation>Verknüpfung aufheben</translation>
    </message>
</context>
</TS>
