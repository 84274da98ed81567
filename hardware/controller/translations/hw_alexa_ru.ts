<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>CZT_HW_Settings_Alexa</name>
    <message>
        <source>Alexa</source>
        <translation>Alexa</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Использовать</translation>
    </message>
    <message>
        <source>Neu / Hinzufügen</source>
        <translation>Новая / Добавить</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Variablen via Drag &amp; Drop in das Gerät ziehen, Änderung Name mit Doppelklick:</source>
        <translation>Перетащите переменные на устройство, имя меняется двойным щелчком:</translation>
    </message>
    <message>
        <source>Alexa Name</source>
        <translation>Имя Alexa</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Gerät %1</source>
        <translation>Устройство %1</translation>
    </message>
    <message>
        <source>Gerät/Adressen wirklich löschen?</source>
        <translation>Действительно удалить устройство/адреса?</translation>
    </message>
    <message>
        <source>Zu viele Adressen ausgewählt.
Es dürfen maximal eine EIS1 und eine EIS6 Adresse mit einem Gerät verknüpft sein.</source>
        <translation>Выбрано слишком много адресов.
С устройством можно связать не более одного адреса EIS1 и одного адреса EIS6.</translation>
    </message>
    <message>
        <source>Es dürfen maximal eine EIS1 und eine EIS6 Adresse mit einem Gerät verknüpft sein.</source>
        <translation>С устройством можно связать не более одного адреса EIS1 и одного адреса EIS6.</translation>
    </message>
    <message>
        <source>Es dürfen nur EIS1 und EIS6 Adressen mit einem Gerät verknüpft werden.</source>
        <translation>С устройством можно связывать только адреса EIS1 и EIS6.</translation>
    </message>
</context>
</TS>
