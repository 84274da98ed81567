<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>CZT_Logic_Control_Script</name>
    <message>
        <source>Anzahl Ausgänge</source>
        <translation>Количество выходов</translation>
    </message>
    <message>
        <source>Anzahl Eingänge</source>
        <translation>Количество входов</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Скрипт</translation>
    </message>
    <message>
        <source>Timer 1s verwenden</source>
        <translation>Использовать таймер 1 с</translation>
    </message>
    <message>
        <source>onTgm (Telegramme empfangen) aufrufen</source>
        <translation>Вызывать onTgm (приём телеграмм)</translation>
    </message>
    <message>
        <source>onTgm (Telegramme empfangen) filter deaktivieren</source>
        <translation>Отключить фильтр onTgm (приём телеграмм)</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Script_Edit_Dlg</name>
    <message>
        <source>Bearbeiten</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Befehle</source>
        <translation>Команды</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Скрипт</translation>
    </message>
    <message>
        <source>Script wirklich löschen und Vorlage einfügen?</source>
        <translation>Действительно удалить скрипт и вставить шаблон?</translation>
    </message>
    <message>
        <source>Speichern und an Steuerung übertragen</source>
        <translation>Сохранить и передать в контроллер</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Tracefenster löschen</source>
        <translation>Очистить окно трассировки</translation>
    </message>
    <message>
        <source>Vorsicht: Alle Änderungen werden überschriben.</source>
        <translation>Внимание: все изменения будут перезаписаны.</translation>
    </message>
    <message>
        <source>Watchfenster löschen</source>
        <translation>Очистить окно наблюдения</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Änderungen speichern?</source>
        <translation>Сохранить изменения?</translation>
    </message>
</context>
</TS>
