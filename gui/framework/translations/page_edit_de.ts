<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CZT_Gui_Control_Container</name>
    <message>
        <source>Eigenschaften</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Wichtig: Elemente aus diesem Bereich können in der Schweiz nur von der Firma KOVRAN verwendet werden.</source>
        <translation>Wichtig: Elemente aus diesem Bereich können in der Schweiz nur von der Firma KOVRAN verwendet werden.</translation>
    </message>
</context>
</TS>
