<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CZT_Gui_Control_Container</name>
    <message>
        <source>Eigenschaften</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Wichtig: Elemente aus diesem Bereich können in der Schweiz nur von der Firma KOVRAN verwendet werden.</source>
        <translation>Важно: в Швейцарии элементы этого раздела может использовать только фирма KOVRAN.</translation>
    </message>
</context>
</TS>
