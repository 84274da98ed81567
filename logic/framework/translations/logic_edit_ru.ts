<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>CZT_Dlg_Logic_Control_Properties</name>
    <message>
        <source>Eigenschaften</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Активен</translation>
    </message>
    <message>
        <source>Ausführung bei Änderung (Standard)</source>
        <translation>Выполнение при изменении (по умолчанию)</translation>
    </message>
    <message>
        <source>Ausführung bei Telegramm (nur KNX Adressen am Eingang)</source>
        <translation>Выполнение по телеграмме (только адреса KNX на входе)</translation>
    </message>
    <message>
        <source>Zyklisch senden</source>
        <translation>Циклическая отправка</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Name oder Kommentar</source>
        <translation>Имя или комментарий</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Применить</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Container</name>
    <message>
        <source>Es kann nur Eingang mit Ausgang oder Ausgang mit Eingang verbunden werden!</source>
        <translation>Можно соединить только вход с выходом или выход со входом!</translation>
    </message>
    <message>
        <source>Quelle und Ziel dürfen nicht identisch sein!</source>
        <translation>Источник и цель не могут совпадать!</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control</name>
    <message>
        <source>Nur möglich wenn Play ausgeschaltet ist.</source>
        <translation>Возможно только при выключенном Play.</translation>
    </message>
</context>
</TS>
