<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>CZT_Logic_Control_Hausstatus</name>
    <message>
        <source>Anwesendheit</source>
        <translation>Присутствие</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Typ (0=Sonne,1=Hell,2=Zeit)</source>
        <translation>Тип (0=солнце,1=яркость,2=время)</translation>
    </message>
    <message>
        <source>Hausstatus Byte</source>
        <translation>Байт состояния дома</translation>
    </message>
    <message>
        <source>Status Anwesend</source>
        <translation>Статус присутствует</translation>
    </message>
    <message>
        <source>Status Abwesend KZ</source>
        <translation>Статус отсутствует кратко</translation>
    </message>
    <message>
        <source>Status Abwesend LZ</source>
        <translation>Статус отсутствует долго</translation>
    </message>
    <message>
        <source>Status Zeit Sonnenaufgang</source>
        <translation>Статус время восход</translation>
    </message>
    <message>
        <source>Status Zeit Tag</source>
        <translation>Статус время день</translation>
    </message>
    <message>
        <source>Status Zeit Sonnenuntergang</source>
        <translation>Статус время закат</translation>
    </message>
    <message>
        <source>Status Zeit Nacht</source>
        <translation>Статус время ночь</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Hysterese Helligkeit</source>
        <translation>Гистерезис яркости</translation>
    </message>
    <message>
        <source>Längengrad</source>
        <translation>Долгота</translation>
    </message>
    <message>
        <source>Breitengrad</source>
        <translation>Широта</translation>
    </message>
    <message>
        <source>Zeitzone (1=AUT)</source>
        <translation>Часовой пояс (1=AUT)</translation>
    </message>
    <message>
        <source>Sonnenauf-/Untergang</source>
        <translation>Восход/закат</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Aus Eingang</source>
        <translation>Со входа</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
</context>
</TS>
