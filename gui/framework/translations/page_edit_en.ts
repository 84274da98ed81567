<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CZT_Gui_Control_Container</name>
    <message>
        <source>Eigenschaften</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Wichtig: Elemente aus diesem Bereich können in der Schweiz nur von der Firma KOVRAN verwendet werden.</source>
        <translation>Important: in Switzerland, elements of this range may only be used by the company KOVRAN.</translation>
    </message>
</context>
</TS>
