<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Szene_Einzel</name>
    <message>
        <source>Ansicht</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>Hausstatus</source>
        <translation>Состояние дома</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Горизонтально</translation>
    </message>
    <message>
        <source>ID Logik</source>
        <translation>ID логики</translation>
    </message>
    <message>
        <source>ID Szene</source>
        <translation>ID сцены</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Значок</translation>
    </message>
    <message>
        <source>Icon Abstand</source>
        <translation>Отступ значка</translation>
    </message>
    <message>
        <source>Name übernehmen</source>
        <translation>Взять имя</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Всплывающее окно</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Цвет шрифта</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Текст/линия</translation>
    </message>
    <message>
        <source>Speichern erlauben</source>
        <translation>Разрешить сохранение</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Titelleiste</source>
        <translation>Строка заголовка</translation>
    </message>
    <message>
        <source>Verknüpfung aufheben</source>
        <translation>Удалить связь</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Вертикально</translation>
    </message>
    <message>
        <source>Vordergrund</source>
        <translation>Передний план</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Белый</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Szene_Gruppe</name>
    <message>
        <source>Aktuelle Szene</source>
        <translation>Текущая сцена</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Anzahl Szenen</source>
        <translation>Количество сцен</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Erste Szene</source>
        <translation>Первая сцена</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>Hausstatus</source>
        <translation>Состояние дома</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Горизонтально</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Значок</translation>
    </message>
    <message>
        <source>Icon Abstand</source>
        <translation>Отступ значка</translation>
    </message>
    <message>
        <source>Keine Logiken von Typ Hausstatus Szene Gruppe vorhanden. Legen Sie zuerst Logiken vom Typ Hausstatus Szene Gruppe an um diese dann mit Bedienelemente zu verknüpfen.</source>
        <translation>Нет логических блоков типа «Состояние дома — группа сцен». Сначала создайте логические блоки этого типа, затем свяжите их с элементами управления.</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Всплывающее окно</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Цвет шрифта</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Текст/линия</translation>
    </message>
    <message>
        <source>Speichern erlauben</source>
        <translation>Разрешить сохранение</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Titelleiste</source>
        <translation>Строка заголовка</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Вертикально</translation>
    </message>
    <message>
        <source>Vordergrund</source>
        <translation>Передний план</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Zeit Popup</source>
        <translation>Время всплывающего окна</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_List</name>
    <message>
        <source>Beenden</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_List_Edit</name>
    <message>
        <source>Beenden</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Beschriftung</source>
        <translation>Надпись</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Szene Aufrufen</source>
        <translation>Запустить сцену</translation>
    </message>
    <message>
        <source>Szene Speichern</source>
        <translation>Сохранить сцену</translation>
    </message>
    <message>
        <source>Szenen Automatik</source>
        <translation>Автоматика сцен</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>сбросить</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Popup_Hausstatus_Scene_Brush</name>
    <message>
        <source>auslösen</source>
        <translation>запустить</translation>
    </message>
    <message>
        <source>Aktualisierung
Bitte warten...</source>
        <translation>Обновление
Пожалуйста, подождите...</translation>
    </message>
</context>
</TS>
