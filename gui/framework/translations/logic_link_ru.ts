<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>ZT_Logic_Link_Menu</name>
    <message>
        <source>Szene</source>
        <translation>Сцена</translation>
    </message>
    <message>
        <source>Logik</source>
        <translation>Логика</translation>
    </message>
    <message>
        <source>Name übernehmen</source>
        <translation>Взять имя</translation>
    </message>
    <message>
        <source>Verknüpfung aufheben</source>
        <translation>Удалить связь</translation>
    </message>
</context>
</TS>
